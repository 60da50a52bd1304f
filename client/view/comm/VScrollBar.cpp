/*
 * Maps a whole scroll position to the thumb's place on the track, and a dragged thumb back to a
 * position. The arrows, the end buttons and dragging all go through setCurrentScroll, the one
 * place that sends the event. sizeThumb() has to run before placeThumb(), since the room left on
 * the track depends on the thumb's height. While dragging_ is set, the pointer places the thumb
 * and the position follows it.
 */
#include "view/comm/VScrollBar.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/ScrollEvent.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"

VScrollBar::VScrollBar(std::shared_ptr<rt::DisplayObjectContainer> skin, std::string policy)
    : policy_(std::move(policy)) {
    // One listener serves both arrows: each tick reads the direction that startRepeat stored.
    repeat_.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) {
        if (repeatDirection_ < 0) subScroll();
        if (repeatDirection_ > 0) addScroll();
    });
    setSkin(std::move(skin));
}

VScrollBar::~VScrollBar() { destroy(); }

void VScrollBar::setSkin(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    // Drops the listeners on the old skin's parts before those parts are replaced.
    destroy();
    skin_ = std::move(skin);
    thumb_ = skin_ ? skin_->getChildByName("thumb") : nullptr;
    track_ = skin_ ? skin_->getChildByName("track") : nullptr;
    if (skin_ && (!thumb_ || !track_)) rt::trace("VScrollBar: the skin lacks \"thumb\" or \"track\"");
    // The height at this moment becomes the lower limit for sizeThumb(), so it is read before that
    // call changes it.
    leastThumbHeight_ = thumb_ ? thumb_->height() : 0;
    if (auto* track = dynamic_cast<rt::InteractiveObject*>(track_.get())) track->setMouseEnabled(false);
    if (auto* track = dynamic_cast<rt::DisplayObjectContainer*>(track_.get())) track->setMouseChildren(false);
    wire();
    applyPolicy();
    sizeThumb();
    placeThumb();
}

void VScrollBar::wire() {
    if (!skin_) return;
    auto arrow = [this](const char* name, int direction) {
        auto button = skin_->getChildByName(name);
        if (!button) return;
        listeners_.listen(*button, rt::MouseEvent::MOUSE_DOWN,
                          [this, direction](rt::Event&) { startRepeat(direction); });
        listeners_.listen(*button, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { stopRepeat(); });
        listeners_.listen(*button, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { stopRepeat(); });
    };
    arrow("upButton", -1);
    arrow("downButton", 1);
    if (auto min = skin_->getChildByName("minButton"))
        listeners_.listen(*min, rt::MouseEvent::CLICK, [this](rt::Event&) { setCurrentScroll(0); });
    if (auto max = skin_->getChildByName("maxButton"))
        listeners_.listen(*max, rt::MouseEvent::CLICK, [this](rt::Event&) { setCurrentScroll(max_); });
    if (thumb_)
        listeners_.listen(*thumb_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
            rt::Stage* stage = thumb_->stage();
            auto* m = e.as<rt::MouseEvent>();
            if (!stage || !m || !thumb_->parent()) return;
            dragging_ = true;
            // How far below the thumb's top it was grabbed: a press at 35 on a thumb at 30 gives
            // 5. dragTo subtracts it, so the thumb does not jump to the pointer.
            dragOffset_ = thumb_->parent()->globalToLocal({m->stageX, m->stageY}).y - thumb_->y();
            // Heard on the stage, because the pointer can leave the thumb during a drag.
            dragListeners_.listen(*stage, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& mv) {
                if (auto* p = mv.as<rt::MouseEvent>()) dragTo(p->stageY);
            });
            dragListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
                dragging_ = false;
                dragListeners_.clear();
                // Snaps the thumb from where it was dropped to the exact place of the whole
                // position.
                placeThumb();
            });
        });
}

void VScrollBar::destroy() {
    listeners_.clear();
    dragListeners_.clear();
    dragging_ = false;
    stopRepeat();
}

void VScrollBar::setCurrentScroll(int value) {
    // max_ is never below 0, which keeps the bounds of the clamp in order.
    const int next = std::clamp(value, 0, max_);
    const bool changed = next != current_;
    current_ = next;
    // Placing the thumb here during a drag would pull it from the pointer to the nearest whole
    // position.
    if (!dragging_) placeThumb();
    if (!changed) return;
    ScrollEvent e(ScrollEvent::SCROLL_CHANGE, current_);
    dispatchEvent(e);
}

void VScrollBar::setMaxScroll(int value) {
    max_ = std::max(0, value);
    if (current_ > max_) current_ = max_;
    applyPolicy();
    sizeThumb();
    placeThumb();
}

void VScrollBar::setScrollPolicy(const std::string& policy) {
    policy_ = policy;
    applyPolicy();
}

void VScrollBar::applyPolicy() {
    // Every policy hides the bar: it serves as a scroll model only.
    visible_ = false;
    if (skin_) skin_->setVisible(false);
}

void VScrollBar::setVisible(bool v) {
    // Holds only until the policy is applied again, which setMaxScroll, setScrollPolicy and
    // setSkin do.
    visible_ = v;
    if (skin_) skin_->setVisible(v);
}

void VScrollBar::sizeThumb() {
    if (!thumb_ || !track_) return;
    const double trackHeight = track_->height();
    // The number of steps from start to end. With max_ 90, step_ 10 and a track of 200 there are 9
    // steps, and the thumb is 200 / 10 = 20 high unless the least height is greater. A step of 0
    // or less is not divided by.
    const double steps = step_ > 0 ? double(max_) / step_ : double(max_);
    const double height = std::max(leastThumbHeight_, std::min(trackHeight, trackHeight / (steps + 1)));
    if (height > 0) thumb_->setHeight(height);
}

void VScrollBar::placeThumb() {
    if (!thumb_ || !track_) return;
    const double room = track_->height() - thumb_->height();
    // With 180 of room, max_ 90 and position 45, the thumb stands 90 below the top of the track. A
    // max_ of 0 is taken apart to avoid dividing by it.
    thumb_->setY(max_ == 0 ? track_->y() : track_->y() + room / max_ * current_);
}

void VScrollBar::dragTo(double stageY) {
    if (!thumb_ || !track_ || !thumb_->parent()) return;
    const double y = thumb_->parent()->globalToLocal({0, stageY}).y - dragOffset_;
    const double room = track_->height() - thumb_->height();
    const double top = track_->y();
    // A thumb taller than the track has negative room; taking 0 instead keeps the clamp's upper
    // bound from falling below its lower one.
    thumb_->setY(std::clamp(y, top, top + std::max(0.0, room)));
    // The reverse of placeThumb(), rounded: 50 of 180 with max_ 10 is 2.78, so position 3.
    if (room > 0) setCurrentScroll(int(std::lround((thumb_->y() - top) / room * max_)));
}

void VScrollBar::startRepeat(int direction) {
    // Ends a repeat left from another press. The direction is stored afterwards, because
    // stopRepeat() sets it to 0.
    stopRepeat();
    repeatDirection_ = direction;
    if (direction < 0) subScroll();
    if (direction > 0) addScroll();
    repeat_.start();
}

void VScrollBar::stopRepeat() {
    repeat_.reset();
    repeatDirection_ = 0;
}

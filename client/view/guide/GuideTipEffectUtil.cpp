/*
 * Runs the hint as two counted timers and a frame listener over one list of shapes. register_
 * fills the list and starts the timers, the show ticks reveal shapes, the fade ticks queue them in
 * fading_, and frame lowers their opacity until the last one calls end. The ticks find a shape by
 * its index, so the order of shapes_ must stay that of rectangles.
 */
#include "view/guide/GuideTipEffectUtil.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/ClassReset.h"
#include "rt/core/Event.h"
#include "rt/display/Shape.h"
#include "tool/IosTool.h"
#include "view/main/ActivityItem.h"

GuideTipEffectUtil& GuideTipEffectUtil::instance() {
    static GuideTipEffectUtil hint;
    return hint;
}

GuideTipEffectUtil::GuideTipEffectUtil() {
    // Both tick listeners are connected once for the life of the object. Tick n takes index 9 - n,
    // so tick 1 shows outline 8 and tick 9 outline 0; the size test skips a tick that finds no
    // full set.
    timers_.listen(showTimer_, rt::TimerEvent::TIMER, [this](rt::Event&) {
        const size_t n = size_t(showTimer_.currentCount());
        if (n >= 1 && n <= OUTLINES && shapes_.size() == OUTLINES) shapes_[OUTLINES - n]->setVisible(true);
    });
    // Tick n comes at about 20n ms against 19n for showing, so an outline is due to appear before
    // its fade begins.
    timers_.listen(fadeTimer_, rt::TimerEvent::TIMER, [this](rt::Event&) {
        const size_t n = size_t(fadeTimer_.currentCount());
        if (n >= 1 && n <= OUTLINES && shapes_.size() == OUTLINES) fading_.push_back({shapes_[OUTLINES - n], 1});
    });
}

std::array<rt::Rect, GuideTipEffectUtil::OUTLINES> GuideTipEffectUtil::rectangles(rt::Point p, double w, double h,
                                                                                  double areaWidth, double areaHeight) {
    std::array<rt::Rect, OUTLINES> out;
    // The control's own box keeps its fractions; only the grown ones are cut.
    out[0] = {p.x, p.y, w, h};
    const double x0 = std::trunc(p.x), y0 = std::trunc(p.y);
    const double toRight = std::trunc(areaWidth - x0 - w), toBottom = std::trunc(areaHeight - y0 - h);
    for (size_t k = 1; k < OUTLINES; ++k) {
        // Each side moves k eighths of its distance to the area's edge. For a 100 x 50 box at
        // (400, 300) in 1250 x 650, k = 4 gives (200, 150) with 675 x 350, and k = 8 gives (0, 0)
        // with 1250 x 650.
        const double f = double(k) / 8;
        double left = std::trunc(p.x - x0 * f), top = std::trunc(p.y - y0 * f);
        double width = std::trunc(w + x0 * f + toRight * f), height = std::trunc(h + y0 * f + toBottom * f);
        left = std::max(left, 0.0);
        top = std::max(top, 0.0);
        if (left + width > areaWidth) width = areaWidth - left;
        if (top + height > areaHeight) height = areaHeight - top;
        out[k] = {left, top, width, height};
    }
    return out;
}

void GuideTipEffectUtil::register_(const std::shared_ptr<rt::DisplayObject>& target, rt::DisplayObjectContainer& parent,
                                   double areaWidth, double areaHeight) {
    if (isRunning_ || !target) return;
    rt::Rect box;
    if (const auto* item = dynamic_cast<const ActivityItem*>(target.get())) box = item->getRect(item);
    else box = target->getRect(target.get());
    const rt::Point corner = target->localToGlobal({box.x, box.y});
    const rt::Point p{corner.x * IosTool::pointScale, corner.y * IosTool::pointScale};

    for (const rt::Rect& r : rectangles(p, box.width, box.height, areaWidth, areaHeight)) {
        auto shape = rt::make<rt::Shape>();
        shape->graphics().lineStyle(LINE_WIDTH, COLOR, 1);
        shape->graphics().drawRect(r.x, r.y, r.width, r.height);
        shape->setVisible(false);
        parent.addChild(shape);
        shapes_.push_back(shape);
    }
    fading_.clear();
    finished_ = 0;
    // Needs the shapes to exist, as the first of them supplies the frame events.
    frames_.listen(*shapes_.front(), rt::Event::ENTER_FRAME, [this](rt::Event&) { frame(); });
    // The ticks compute their index from currentCount, so both counts must start again for each
    // hint.
    showTimer_.reset();
    fadeTimer_.reset();
    showTimer_.start();
    fadeTimer_.start();
    isRunning_ = true;
}

void GuideTipEffectUtil::frame() {
    for (auto it = fading_.begin(); it != fading_.end();) {
        it->alpha -= FADE_STEP;
        // Ten steps of 0.1 from 1 leave a tiny positive remainder in floating point, so an outline
        // finishes on its eleventh frame.
        if (it->alpha < 0) {
            it->shape->setAlpha(0);
            it = fading_.erase(it);
            ++finished_;
        } else {
            it->shape->setAlpha(it->alpha);
            ++it;
        }
    }
    // Called after the loop, because end clears the list the loop walks through.
    if (finished_ >= OUTLINES) end();
}

// Serves both the natural end and reset. A shape that has already lost its parent is simply
// dropped.
void GuideTipEffectUtil::end() {
    frames_.clear();
    showTimer_.reset();
    fadeTimer_.reset();
    isRunning_ = false;
    for (auto& shape : shapes_)
        if (auto* parent = shape->parent()) parent->removeChild(shape);
    shapes_.clear();
    fading_.clear();
    finished_ = 0;
}

void GuideTipEffectUtil::reset() {
    if (isRunning_ || !shapes_.empty()) end();
}

GAME_CLASS_RESET(GuideTipEffectUtil, Game) { GuideTipEffectUtil::instance().reset(); }

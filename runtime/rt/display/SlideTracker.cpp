/*
 * Turns a mouse press on the target into a stream of vertical steps: a press hooks the stage, each
 * move reports its difference from the last y, and a release or removal drops the hooks.
 */
#include "rt/display/SlideTracker.h"

#include "rt/display/Stage.h"

namespace rt {

SlideTracker::SlideTracker(DisplayObject& target, Handler onSlide) : target_(&target), onSlide_(std::move(onSlide)) {
    pressListener_.listen(target, MouseEvent::MOUSE_DOWN, [this](Event& e) { press(e); });
}

SlideTracker::~SlideTracker() = default;

void SlideTracker::stop() {
    end();
    pressListener_.clear();
}

double SlideTracker::localY(Event& e) const {
    auto* m = e.as<MouseEvent>();
    // An event that is no MouseEvent repeats the last y, so it counts as no movement.
    return m ? target_->globalToLocal({m->stageX, m->stageY}).y : lastY_;
}

void SlideTracker::press(Event& e) {
    Stage* stage = target_->stage();
    if (!stage) return;
    // Drops the listeners of a drag that saw no release, so one movement is not reported twice.
    end();
    sliding_ = true;
    lastY_ = localY(e);
    // The stage hears every move and release, wherever the finger is.
    dragListeners_.listen(*stage, MouseEvent::MOUSE_MOVE, [this](Event& m) { move(m); });
    dragListeners_.listen(*stage, MouseEvent::MOUSE_UP, [this](Event&) { end(); });
    dragListeners_.listen(*target_, Event::REMOVED_FROM_STAGE, [this](Event&) { end(); });
}

void SlideTracker::move(Event& e) {
    if (!sliding_) return;
    const double y = localY(e);
    const double dy = y - lastY_;
    lastY_ = y;
    if (dy != 0 && onSlide_) onSlide_(dy);
}

void SlideTracker::end() {
    sliding_ = false;
    dragListeners_.clear();
}

}  // namespace rt

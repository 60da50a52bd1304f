/*
 * Keeps one scroll position, y_, and shows it by moving the window's scroll rectangle. The wheel,
 * a drag and a new content height all end in scrollTo, which holds the limits. The window's own
 * listeners last as long as this object, while those on the stage exist from a press to its
 * release.
 */
#include "view/comm/DragScroll.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Event.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Stage.h"

DragScroll::DragScroll(std::shared_ptr<rt::DisplayObject> window) : window_(window) {
    if (!window) return;
    listeners_.listen(*window, rt::MouseEvent::MOUSE_WHEEL,
                      [this](rt::Event& e) { scrollTo(y_ - static_cast<rt::MouseEvent&>(e).delta * WHEEL_STEP); });
    // Capture: the window sees the press before the content does, and the
    // tap that ends a drag before the content would take it.
    listeners_.listen(
        *window, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { press(e); }, true);
    listeners_.listen(
        *window, rt::MouseEvent::CLICK,
        [this](rt::Event& e) {
            if (!swallowTap_) return;
            swallowTap_ = false;
            e.stopImmediatePropagation();
        },
        true);
}

double DragScroll::viewHeight() const {
    auto window = window_.lock();
    return window && window->scrollRect() ? window->scrollRect()->height : 0;
}

void DragScroll::setContentHeight(double height) {
    content_ = std::max(0.0, height);
    scrollTo(y_);
}

void DragScroll::scrollTo(double y) {
    auto window = window_.lock();
    if (!window || !window->scrollRect()) return;
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs: content 300 in a
    // window 400 high stays at 0.
    y_ = std::clamp(y, 0.0, std::max(0.0, content_ - viewHeight()));
    rt::Rect r = *window->scrollRect();
    r.y = y_;
    window->setScrollRect(r);
}

void DragScroll::press(rt::Event& e) {
    auto window = window_.lock();
    rt::Stage* stage = window ? window->stage() : nullptr;
    if (!stage) return;
    pressY_ = static_cast<rt::MouseEvent&>(e).stageY;
    pressScroll_ = y_;
    dragging_ = false;
    swallowTap_ = false;
    pressListeners_.clear();
    pressListeners_.listen(*stage, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& m) {
        const double moved = static_cast<rt::MouseEvent&>(m).stageY - pressY_;
        // Once dragging, a move back within the threshold still scrolls.
        if (!dragging_ && std::abs(moved) <= DRAG_START) return;
        dragging_ = true;
        // Measured from the press, not from the last move: pressed at 200 with scroll 50, a
        // pointer at 170 gives 80.
        scrollTo(pressScroll_ - moved);
    });
    pressListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
        // If no click reaches the window after the drag, the flag waits until the next press
        // clears it.
        swallowTap_ = dragging_;
        dragging_ = false;
        pressListeners_.clear();
    });
}

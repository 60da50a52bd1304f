#pragma once
// Vertical scrolling of a window: a display object whose scroll rectangle
// shows part of taller content. The wheel steps it; a press anywhere in the
// window followed by a move of more than DRAG_START pixels drags it, and the
// tap that such a drag would end in is not delivered to the content (taps
// without a move stay taps). The position is kept between 0 and the content
// height less the window's.
#include <memory>

#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

class DragScroll {
public:
    static constexpr double DRAG_START = 6;
    static constexpr double WHEEL_STEP = 40;

    // The window's scroll rectangle gives the width and the visible height.
    explicit DragScroll(std::shared_ptr<rt::DisplayObject> window);
    DragScroll(const DragScroll&) = delete;
    DragScroll& operator=(const DragScroll&) = delete;

    void setContentHeight(double height);
    double contentHeight() const { return content_; }
    double scrollY() const { return y_; }
    void scrollTo(double y);

private:
    void press(rt::Event& e);
    double viewHeight() const;

    std::weak_ptr<rt::DisplayObject> window_;
    double content_ = 0, y_ = 0;
    double pressY_ = 0, pressScroll_ = 0;
    bool dragging_ = false, swallowTap_ = false;
    rt::ListenerScope listeners_;
    rt::ListenerScope pressListeners_;
};

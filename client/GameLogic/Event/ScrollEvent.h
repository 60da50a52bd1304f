#pragma once
// Raised by a scroll bar whenever its position changes; does not bubble
// unless told to, so listeners sit on the bar itself.
#include <string>

#include "rt/core/Event.h"

class ScrollEvent : public rt::EventOf<ScrollEvent> {
public:
    static constexpr const char* SCROLL_CHANGE = "SCROLL_CHANGE";

    ScrollEvent(std::string type, double scroll, bool bubbles = false, bool cancelable = false)
        : EventOf(std::move(type), bubbles, cancelable), scroll_(scroll) {}

    // The new position.
    double scroll() const { return scroll_; }

private:
    double scroll_;
};

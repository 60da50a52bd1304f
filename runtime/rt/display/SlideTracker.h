#pragma once
// The slide tracker of the UI toolkit: reports each vertical movement of a
// press-and-drag that starts on a target as a signed distance, positive
// when the finger moves down, in the target's own units. The press may
// start on any descendant of the target; the drag is followed over the
// whole stage until the release, or until the target leaves the stage.
#include <functional>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {

class SlideTracker {
public:
    using Handler = std::function<void(double dy)>;

    SlideTracker(DisplayObject& target, Handler onSlide);
    ~SlideTracker();
    SlideTracker(const SlideTracker&) = delete;
    SlideTracker& operator=(const SlideTracker&) = delete;

    // Whether a press-and-drag is being followed.
    bool sliding() const { return sliding_; }
    // Stops following the target (and any drag in progress).
    void stop();

private:
    void press(Event& e);
    void move(Event& e);
    void end();
    double localY(Event& e) const;

    DisplayObject* target_;
    Handler onSlide_;
    ListenerScope pressListener_;
    ListenerScope dragListeners_;
    bool sliding_ = false;
    double lastY_ = 0;
};

}  // namespace rt

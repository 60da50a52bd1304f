#pragma once
// What the unlock presentation asks of the screens whose controls its icon
// flies to, implemented by the screen and found through its registered
// name: the menu bar ("RightBottomMediator"), the HUD ("MainUIMediator")
// and the secretary overlay.
#include <memory>

#include "rt/display/Geometry.h"

namespace rt {
class DisplayObject;
}

class UnlockTargetOwner {
public:
    virtual ~UnlockTargetOwner() = default;
    // Where the control, hidden now, appears once it opens: a point in its
    // parent's space.
    virtual rt::Point getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>& target) = 0;
};

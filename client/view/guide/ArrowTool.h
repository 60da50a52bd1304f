#pragma once
// Guide arrows attached to controls: a registry from a target to its arrow
// and a pool of spare arrows (taken from the front, given back at the back).
//
// register_ puts an arrow (from the pool, or a new one) beside the target by
// the standard placement, in the target's parent (container "parent") or,
// for any other container value, in the tutorial's guide layer, and takes it
// away again at the first tap on the target. A target registered again gets
// a fresh placement (its former arrow goes back to the pool). unregister
// hides the target's arrow (which stops its bob), takes it out of its
// parent, stops listening for taps and pools it; a null target or one
// without an arrow changes nothing. A target that dies takes its entry with
// it; its arrow goes back to the pool at the next call.
#include <memory>
#include <string>

#include "view/guide/GuideArrowComponent.h"

namespace rt {
class DisplayObject;
}

class ArrowTool {
public:
    static constexpr const char* PARENT = "parent";

    static void register_(const std::shared_ptr<rt::DisplayObject>& target, const std::string& text = "",
                          const std::string& direction = GuideArrowComponent::UP,
                          const std::string& container = PARENT);
    static void unregister(const rt::DisplayObject* target);

    // The arrow attached to the target, or null.
    static std::shared_ptr<GuideArrowComponent> arrowOf(const rt::DisplayObject* target);
    static size_t registered();
    static size_t pooled();
    // Takes every arrow away and empties the pool.
    static void reset();
};

#pragma once
// The second intro cut-scene, registered as "CG2". No board descriptor
// names it, so it is never bound to a skin: `hasComponent` stays false, and
// the fight screen's special cases for it never apply. What it does is the
// tutorial's screen move: the full-stage input mask, then the gate victory
// board on the field. The return from a field to the city removes it.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"

class CG2Mediator : public BaseUIMediator, public GuideScreenMove {
public:
    static constexpr const char* NAME = "CG2";

    explicit CG2Mediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // "SHOW_MASK", then "SHOW_UI" with the gate victory board's descriptor.
    void startScreenMove();
    void screenMove() override { startScreenMove(); }
};

#pragma once
// The world-buff row of the HUD. Only what the HUD uses is here (its
// container through setViewComponent, and the fight layout); the world-buff
// feature builds the row (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class WorldBuffMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBuffMediator";

    explicit WorldBuffMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    bool inFight() const { return inFight_; }
    // true: the in-fight layout (10 per row, type-1 buffs only); false: the
    // out-of-fight layout (5 per row, every buff).
    virtual void setInFight(bool v) { inFight_ = v; }

private:
    bool inFight_ = false;
};

#pragma once
// The grenade board's powder page (tab 1). Only what the grenade replies
// call is declared here; the grenade feature builds the page.
#include <cstdint>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/grenade/GrenadeVO.h"

class GrenadePowderMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "GrenadePowderMediator";

    explicit GrenadePowderMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(std::move(name), std::move(view)) {}

    // Shows the page of a powder level.
    virtual void setDataByPage(uint32_t) {}
    // Plays the level-up clip.
    virtual void playEffect() {}
    // The player's shell row: its picture selects the explosion clip.
    virtual void setGrenadeShellVO(const GrenadeShellVOPtr&) {}
};

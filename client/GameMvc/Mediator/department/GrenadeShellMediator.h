#pragma once
// The grenade board's shell page (tab 2). Only what the grenade replies
// call is declared here; the grenade feature builds the page.
#include <cstdint>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/grenade/GrenadeVO.h"

class GrenadeShellMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "GrenadeShellMediator";

    explicit GrenadeShellMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(std::move(name), std::move(view)) {}

    // Shows the page of a shell level.
    virtual void setDataByPage(uint32_t) {}
    // Plays the level-up clip.
    virtual void playEffect() {}
    // The player's powder row: the shell damage shown follows its hurt.
    virtual void setGrenadePowderVO(const GrenadeVOPtr&) {}
};

#pragma once
// The movie player. Only the call the HUD build makes is here; the story
// feature builds the player (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class MovieActionMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "MovieActionMediator";

    explicit MovieActionMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Builds the player's containers; once, from the HUD build.
    virtual void init() {}
};

#pragma once
// The next-feature hint of the HUD. Only the call the HUD build makes is
// here; the hint feature builds it (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class NextMapSystemMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "NextMapSystemMediator";

    explicit NextMapSystemMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Builds the hint on the HUD view.
    virtual void init(const std::shared_ptr<rt::DisplayObjectContainer>& hud) { (void)hud; }
};

#pragma once
// The announcement banner. Only the call the HUD build makes is here; the
// chat feature builds the banner (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class PublicNotificationMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "PublicNotificationMediator";

    explicit PublicNotificationMediator(const std::string& name = NAME,
                                        std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Loads the banner skin and adds the banner to the container.
    virtual void startInit(const std::shared_ptr<rt::DisplayObjectContainer>& container) { (void)container; }
};

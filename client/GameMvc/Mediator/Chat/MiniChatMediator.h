#pragma once
// The two-line chat preview of the menu bar. Only the call the menu bar's
// binding makes is here; the chat feature builds the preview (it is not
// registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class MiniChatMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "MiniChatMediator";

    explicit MiniChatMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Takes the menu bar's "chatPanel" as its view.
    virtual void init(const std::shared_ptr<rt::DisplayObject>& panel) { (void)panel; }
};

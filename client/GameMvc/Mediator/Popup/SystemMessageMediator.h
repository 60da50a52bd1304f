#pragma once
// The second notice stack, for "NORMAL_SYSTEM_MESSAGE_ADD": it puts an
// empty stack on the interactive layer at y 160 and x = (stage width -
// 800) / 2, placed again at every resize of the stage. No part of the
// client sends that notification, so this stack never shows a line; it
// does not listen for it.
#include <memory>
#include <string>

#include "GameMvc/Mediator/LayerUser.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class SystemMessageMediator : public rt::Mediator, public LayerUser {
public:
    static constexpr const char* NAME = "SystemMessageMediator";

    explicit SystemMessageMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SystemMessageMediator() override;

    void setComponent(std::shared_ptr<rt::Sprite> layer) override;
    const std::shared_ptr<rt::Sprite>& stack() const { return stack_; }

private:
    void place();

    std::shared_ptr<rt::Sprite> stack_;
    rt::ListenerScope stageListeners_;
};

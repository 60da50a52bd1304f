#pragma once
// The prompt row of the HUD, registered as "EmailPromptMediator". Only what
// the HUD build hands it is here (its container through setViewComponent,
// and two of the HUD's buttons); the prompt feature builds the row (it is
// not registered before that).
#include <memory>

#include "rt/mvc/Facade.h"
#include "view/main/ActivityItem.h"

class PromptListMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "EmailPromptMediator";

    explicit PromptListMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    ActivityItemPtr vipExpBtn;
    ActivityItemPtr onlineAwardBtn;
};

#include "GameMvc/Command/DisplayCommand/HideUICmd.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/Trace.h"

void HideUICmd::execute(const rt::Notification& note) {
    std::string name;
    if (const auto* s = note.bodyAs<std::string>()) name = *s;
    else if (const auto* c = note.bodyAs<const char*>()) name = *c ? *c : "";
    else {
        rt::trace("HIDE_UI: the body is no mediator name");
        return;
    }
    auto mediator = facade().mediator<BaseUIMediator>(name);
    if (!mediator) {
        if (!facade().hasMediator(name)) rt::trace("HIDE_UI: no screen is registered as", name);
        return;
    }
    mediator->hide();
}

GAME_CLASS_FACTORIES(HideUICmd) { factories.command<HideUICmd>("HideUICmd"); }

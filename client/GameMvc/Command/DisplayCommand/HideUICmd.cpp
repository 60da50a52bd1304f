#include "GameMvc/Command/DisplayCommand/HideUICmd.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/Trace.h"

void HideUICmd::run(const std::string& name) {
    auto mediator = rt::find<BaseUIMediator>(name);
    if (!mediator) {
        if (!facade().hasMediator(name)) rt::trace("HIDE_UI: no screen is registered as", name);
        return;
    }
    mediator->hide();
}

GAME_COMMAND(HideUICmd)

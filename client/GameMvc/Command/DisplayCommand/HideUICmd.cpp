#include "GameMvc/Command/DisplayCommand/HideUICmd.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/DisplayCommand/BoardsToCome.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/Trace.h"

void HideUICmd::run(const std::string& name) {
    auto mediator = rt::find<BaseUIMediator>(name);
    if (!mediator) {
        // A board still to come is not on show: hiding it asks nothing.
        if (!facade().hasMediator(name) && !boardToCome(name)) rt::trace("HIDE_UI: no screen is registered as", name);
        return;
    }
    mediator->hide();
}

GAME_COMMAND(HideUICmd)

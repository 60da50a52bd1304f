/*
 * Hands the progress to the start-up bar, which is looked up on each call; a missing mediator and
 * a missing bar end alike, with a trace line and no change.
 */
#include "GameMvc/Command/LoadBarCommand/SetLoadMinProgressCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "view/loadBar/LoadBarMain.h"

void SetLoadMinProgressCmd::run(const double& progress) {
    auto manager = rt::find<MainMediator>();
    auto bar = manager ? manager->loadBarMain() : nullptr;
    if (!bar) {
        rt::trace("SetLoadMinProgressCmd: no start-up load bar");
        return;
    }
    bar->setMinLinePro(progress);
}

GAME_COMMAND(SetLoadMinProgressCmd)

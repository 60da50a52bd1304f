/*
 * Passes the progress on to MainMediator unchanged; when none is registered, the value is dropped
 * with a trace line.
 */
#include "GameMvc/Command/LoadBarCommand/SetLoadBarProgressCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"

void SetLoadBarProgressCmd::run(const double& progress) {
    auto manager = rt::find<MainMediator>();
    if (!manager) {
        rt::trace("SetLoadBarProgressCmd: no layer manager");
        return;
    }
    manager->setProgress(progress);
}

GAME_COMMAND(SetLoadBarProgressCmd)

#include "GameMvc/Command/LoadBarCommand/SetLoadBarProgressCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"

void SetLoadBarProgressCmd::execute(const rt::Notification& note) {
    const auto* p = note.bodyAs<double>();
    auto manager = facade().mediator<MainMediator>(MainMediator::NAME);
    if (!p || !manager) {
        rt::trace("SetLoadBarProgressCmd: no progress number or no layer manager");
        return;
    }
    manager->setProgress(*p);
}

GAME_CLASS_FACTORIES(SetLoadBarProgressCmd) { factories.command<SetLoadBarProgressCmd>("SetLoadBarProgressCmd"); }

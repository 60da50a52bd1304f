#include "GameMvc/Command/LoadBarCommand/SetLoadMinProgressCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "view/loadBar/LoadBarMain.h"

void SetLoadMinProgressCmd::execute(const rt::Notification& note) {
    const auto* p = note.bodyAs<double>();
    auto manager = facade().mediator<MainMediator>(MainMediator::NAME);
    auto bar = manager ? manager->loadBarMain() : nullptr;
    if (!p || !bar) {
        rt::trace("SetLoadMinProgressCmd: no progress number or no start-up load bar");
        return;
    }
    bar->setMinLinePro(*p);
}

GAME_CLASS_FACTORIES(SetLoadMinProgressCmd) { factories.command<SetLoadMinProgressCmd>("SetLoadMinProgressCmd"); }

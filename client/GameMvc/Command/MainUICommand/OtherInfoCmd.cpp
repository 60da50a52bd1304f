/*
 * Routes both forms of the event, with and without a record, into one call on the HUD's panel,
 * skipped while the HUD or the panel is absent.
 */
#include "GameMvc/Command/MainUICommand/OtherInfoCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "view/main/OtherInfoComponent.h"

void OtherInfoCmd::run(const GeneralVOPtr& general) {
    auto hud = rt::find<MainUIMediator>();
    if (hud && hud->otherInfoComponent) hud->otherInfoComponent->setData(general);
}

void OtherInfoCmd::runWithoutBody(const rt::Notification&) { run(nullptr); }

GAME_COMMAND(OtherInfoCmd)

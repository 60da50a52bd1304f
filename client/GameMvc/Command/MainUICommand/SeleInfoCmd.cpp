/*
 * Hands the player record to the HUD; nothing happens unless both the HUD mediator and the proxy
 * are registered.
 */
#include "GameMvc/Command/MainUICommand/SeleInfoCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"

void SeleInfoCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    auto generals = rt::find<GeneralInfosProxy>();
    if (hud && generals) hud->setSelfInfo(generals->selfGeneral());
}

GAME_COMMAND(SeleInfoCmd)

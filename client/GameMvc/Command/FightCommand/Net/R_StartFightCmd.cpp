/*
 * Opens the fight screen from a script reply; the script must be stored in FightProxy first,
 * because the screen is opened from that proxy.
 */
#include "GameMvc/Command/FightCommand/Net/R_StartFightCmd.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FightCommand/Net/LiveFight.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/fight/FightProxy.h"

bool R_StartFightCmd::readFightPacket(RecvPacket& body) {
    return LiveFight::readScript(body, FightScriptReader::Variant::Monsters, "R_StartFightCmd");
}

void R_StartFightCmd::read(RecvPacket& body) {
    if (!readFightPacket(body)) return;
    LiveFight::open(*rt::find<FightProxy>(), LiveFight::SeatPoints::FromScene);
    if (auto field = scenes::activeField()) field->setSceneInFight(true);
    // R_QuitFightCmd turns the keys on again after a win or draw on a field, or with the revive
    // after a defeat.
    send(EventConst::ALLOW_KEY_MOVE_ROLE, false);
}

GAME_COMMAND(R_StartFightCmd)

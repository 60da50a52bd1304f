/*
 * Reads a player fight's script, opens the live fight and then ends any progress running in the
 * room. The order matters: a script that fails to read must leave the room's progress alone.
 */
#include "GameMvc/Command/FbSceneCommand/net/R_CopyPVPCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FightCommand/Net/LiveFight.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/fight/FightProxy.h"

bool R_CopyPVPCmd::readFightPacket(RecvPacket& body) {
    return LiveFight::readScript(body, FightScriptReader::Variant::Players, "R_CopyPVPCmd");
}

void R_CopyPVPCmd::read(RecvPacket& body) {
    if (!readFightPacket(body)) return;
    LiveFight::open(*rt::find<FightProxy>(), LiveFight::SeatPoints::Sent);
    // A player fight breaks off the own treasure opening or flag hold.
    if (auto room = rt::find<FbSceneMediator>(); room && room->inScene()) room->stopProgress();
}

GAME_COMMAND(R_CopyPVPCmd)

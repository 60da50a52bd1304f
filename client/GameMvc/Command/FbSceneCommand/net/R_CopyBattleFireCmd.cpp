/*
 * Reads a monster fight's script from the packet and opens the live fight with it, or stops when
 * the script cannot be read.
 */
#include "GameMvc/Command/FbSceneCommand/net/R_CopyBattleFireCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FightCommand/Net/LiveFight.h"
#include "GameMvc/Proxy/fight/FightProxy.h"

void R_CopyBattleFireCmd::read(RecvPacket& body) {
    if (!LiveFight::readScript(body, FightScriptReader::Variant::Monsters, "R_CopyBattleFireCmd")) return;
    LiveFight::open(*rt::find<FightProxy>(), LiveFight::SeatPoints::Sent);
}

GAME_COMMAND(R_CopyBattleFireCmd)

/*
 * Takes over a decoded fight script by moving its containers into the public fields, and sends the
 * field fight request under this proxy's name.
 */
#include "GameMvc/Proxy/fight/FightProxy.h"

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

FightProxy::FightProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

void FightProxy::setScript(FightScript script) {
    // Move assignment drops the former contents, so an empty list in the script leaves an empty
    // list here.
    fighterArr = std::move(script.fighterArr);
    forceValueDic = std::move(script.forceValueDic);
    fightAttackArr = std::move(script.fightAttackArr);
    backGroundId = script.backGroundId;
}

void FightProxy::startFight(int32_t groupIndex) { sendRequest<PacketConst::FIGHT_SEND>(groupIndex, NAME); }

GAME_PROXY(FightProxy)

#pragma once
// "FIGHT_S": the field fight request; the body is the index of the monster
// group the player walked into, which FightProxy sends as op 514.
#include <cstdint>

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/fight/FightProxy.h"

class S_StartFightCmd : public ProxyCommand<PacketConst::START_FIGHT_S, FightProxy> {
protected:
    void delegate(FightProxy& proxy, const int32_t& groupIndex) override;
};

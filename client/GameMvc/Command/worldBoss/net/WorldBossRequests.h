#pragma once
// The world boss's requests (bodies little-endian):
//   "WORLD_BOSS_COPY_GAIN_BUFF_S" (op 704, claim the free buff): empty;
//   "WORLD_BOSS_COPY_BUY_BUFF_S" with the buff type (op 705): byte type,
//     1 the gold buff, 2 the second buff;
//   "WORLD_BOSS_COPY_CANCLE_P_S" (op 706, pay to end the death time): empty;
//     it has no reply of its own (an incoming 706 is another mode's);
//   "ENTER_WORLDBOSS_FB_S" (op 707, enter the room): empty;
//   "ENTER_FOR_DATA_JOIN_S" (op 1065, the automatic participation): kind 1,
//     bool join, int 1, int boss, int buff purchases, int revives; kind 2,
//     bool join, int 2.
#include "GameLogic/Event/WorldBossBodies.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/RequestCommand.h"

class S_WorldBossCopyGainBuffCmd : public RequestCommand<PacketConst::WORLD_BOSS_COPY_GAIN_BUFF_S> {};

class S_WorldBossCopyBuyBuffCmd : public RequestCommand<PacketConst::WORLD_BOSS_COPY_BUY_BUFF_S> {};

class S_WorldBossCopyCancelPunishTimeCmd : public RequestCommand<PacketConst::WORLD_BOSS_COPY_CANCLE_P_S> {};

class S_EnterWorldBossFbCmd : public RequestCommand<PacketConst::ENTER_WORLDBOSS_FB_S> {};

class S_EnterForDataJoinCmd : public RequestCommand<PacketConst::ENTER_FOR_DATA_JOIN_S> {
protected:
    void run(const AutoJoinRequest& body) override;
};

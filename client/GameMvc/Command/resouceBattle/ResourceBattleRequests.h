#pragma once
// The resource war's requests (bodies little-endian; the sign-up, op 734,
// and the reward claim, op 432, are sent by ResourceBattleProxy):
//   "RESOURCEWAR_INIT_S" (op 735, the war state): empty;
//   "RESOURCEWAR_ENTER_S" (op 737, enter the battle): empty;
//   "RESOURCEWAR_BEGIN_PVP_S" (op 740): UTF id of the touched player;
//     nothing is sent for an empty id;
//   "RES_DROP_BOX_GET_S" (op 743): int drop box index.
#include <string>

#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ResourceBattleInitCmd : public RequestCommand<PacketConst::RESOURCEWAR_INIT_S> {};

class S_ResourceBattleEnterCmd : public RequestCommand<PacketConst::RESOURCEWAR_ENTER_S> {};

class S_ResourceBattleBeginPvPCmd : public RequestCommand<PacketConst::RESOURCEWAR_BEGIN_PVP_S> {
protected:
    void run(const std::string& playerId) override;
};

class S_ResourceBattleDropboxGetCmd : public RequestCommand<PacketConst::RES_DROP_BOX_GET_S> {};

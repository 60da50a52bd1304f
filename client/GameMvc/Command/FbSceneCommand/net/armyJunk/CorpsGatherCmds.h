#pragma once
// The corps gathering of room type 16: its open state, the gathering at a
// point, the four counters, the resource refresh and the end board.
//
// Request: "CORPSGATHER_GATHER_S" (op 681): bool start, then int point index
// only when start is true ([false] alone breaks a gathering off).
//
// Replies (each body is read whole first; a short one changes nothing):
// - CORPSGATHER_START_END_R (op 680): bool open; ArmyJunkProxy.isOpen, then
//   "UPDATA_ARMY_JUNK_BTN_STATE" with it.
// - CORPSGATHER_GATHER_R (op 681): bool accepted, then int seconds only when
//   accepted: the room scene's server-timed progress (severProgress).
// - CORPSGATHER_INFO_LEFT_R (op 682): int junkNum, armyNum, allNum,
//   streakNum into ArmyJunkProxy; the gathering panel redraws.
// - CORPS_GATHER_ERSOURCE_STATE_R (op 355): int seconds until the resources
//   refresh: isUpdate = seconds <= 0, updateTime; the room scene's bar and
//   goal, and the bar's one-second refresh restarts always.
// - CORPSGATHER_END_BOARD_R (op 683): 3 x (bool present, then UTF, UTF only
//   when present), int own award, corps award, experience, honour; into the
//   gathering result board, then "SHOW_UI" ARMY_JUNK_RESULT_BOARD_CONST.
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsgatherGatherCmd : public RequestCommand<PacketConst::CORPSGATHER_GATHER_S> {
protected:
    void run(const CorpsGatherRequest& body) override;
};

class R_CorpsgatherStartEndCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsGatherGatherCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsgatherInfoLeftCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsGatherResourceCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsgatherEndBoardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

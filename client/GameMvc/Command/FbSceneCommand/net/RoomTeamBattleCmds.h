#pragma once
// The room team battle protocol: readiness, the start, matching, the fight
// marks, seats, honour, the start countdown and the death freeze.
//
// Requests: "COPY_READY_S" (op 28946) and "COPY_START_S" (op 28947), both
// empty; the top bar's start / ready control sends them.
//
// Replies (every body is read whole first; a short one changes nothing):
// - COPY_READY_R: UTF key, bool ready: the member's flag; when the own
//   player leads, "START_BTN_ENABLE_STATE_EVENT"; the team list always.
// - COPY_START_R: byte side, byte kind, int goal: the battle starts; every
//   ready flag is cleared and the team list's invite control goes grey.
// - COPY_PVP_MATCHING_R (empty): matching; the start control hides and the
//   invite control goes grey.
// - COPY_BATTLE_STATE_R: byte kind; kind 1: UTF key, int group, bool
//   player, bool group; kind 2: UTF key, bool player. Applied only while
//   the room scene shows: the figure with the key, the generals of that
//   player (the own player: his own generals) and, for kind 1, the monster
//   group get the fight flag and mark.
// - COPY_REFRESH_BATPLACE_R: UTF key, byte n, n x (byte seat, int id): the
//   member's generals take seatID = seat - 1; a key without a member reads
//   no pairs.
// - HONOUR_REFRESH_R: UTF key, int honour.
// - TIME_OUT_START_R: int seconds: the room's start countdown.
// - FREEZE_SCENE_R: short seconds: the death board ("SHOW_UI" FB_DEATH_CONST
//   with "SHOW_FB_DEATH_EVENT" and the seconds).
// - COPY_TARGET_TEAM_INFO_R: byte n, n team member records: the opposing
//   team replaces the other side of the roster (at most team.maxMembers).
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CopyReadyCmd : public RequestCommand<PacketConst::COPY_READY_S> {};

class S_CopyStartCmd : public RequestCommand<PacketConst::COPY_START_S> {};

class R_CopyReadyCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CopyStartCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CopyPVPMatchingCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CopyBattleStateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CopyRefreshBatplaceCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_HonourRefreshCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TimeOutStartCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_FreezeSceneCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CopyTargetTeamInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

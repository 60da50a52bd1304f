#pragma once
// The free-for-all battle inside its room (room type 9; bodies
// little-endian, each read whole first: a short body changes nothing).
//
// - BR_START_INIT_R (op 29442): byte team kind, int battle seconds, byte n,
//   n team member records, byte wait seconds. The roster starts afresh
//   (matching, started, the kind, the battle deadline); the record with the
//   own key goes to the own side, the others to the enemy side (each side
//   at most team.maxMembers). The start deadline is the wait from now; a
//   wait above 0 locks walking (0 leaves it as it was); the room's start
//   countdown runs in every case.
// - BR_START_AFTER_READY_R (op 29443, empty): walking allowed, the start
//   countdown ended, the battle time left drawn (when the room shows) and
//   redrawn every second.
// - BR_DROP_BOX_REFRESH_R (op 29447): int n, n x (int index, int treasure
//   id, int x, int y): the pending treasures become these boxes (opened at
//   once on arrival, at x and y x 0.74 cut to whole pixels; at most
//   `messFight.maxDropBoxes`, the rest read and left out). A treasure id the
//   table lacks leaves its box out (the table reader names the id). A room
//   that shows rebuilds its boxes at once; otherwise they wait for it.
// - "BR_DROP_BOX_GET_S" (op 29446): the int box index; the room sends it
//   when the own role reaches a box.
// - BR_DROP_BOX_REMOVE_R (op 29448): int index: the box goes from a room
//   that shows.
// - BR_ALERT_START_R (op 29444): bool on: the red pulse over the stage, the
//   room's escape banner and effect 1003 beneath every role of the room
//   (looping; boxes are skipped); off takes all three away.
// - BR_ALERT_HP_R (op 29445): UTF key, int value; for the own key int n and
//   n x (int general id, int value), floated over the own role or follower
//   of that general (at most `messFight.maxHpFloats`, the rest read and not
//   shown; the single value is not used); another key floats the value over
//   that player's figure.
// - BR_END_INFO_BOARD_R (op 29458): int kind (unused), int n, n x (int
//   rank, int template, UTF name, int kills, int points): the result rows
//   (at most `messFight.maxResultRows`, the rest read and left out; an
//   unknown template gives a bare player with the name), then "SHOW_UI"
//   with MESS_FIGHT_RESULT_BOARD_CONST.
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class R_BrStartInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrStartAfterReadyCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrDropBoxRefreshCmd : public ReplyCommand {
public:
    static constexpr double SCALE = 0.74;

protected:
    void read(RecvPacket& packet) override;
};

class S_BrDropBoxGetCmd : public RequestCommand<PacketConst::BR_DROP_BOX_GET_S> {};

class R_Br_DropBoxRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrAlertStartCmd : public ReplyCommand {
public:
    static constexpr int ESCAPE_EFFECT = 1003;
    static constexpr const char* ESCAPE_PLACE = "dowm";

protected:
    void read(RecvPacket& packet) override;
};

class R_BrAlertHpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrEndInfoBoardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

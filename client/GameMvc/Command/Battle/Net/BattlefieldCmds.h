#pragma once
// The battlefield lobby's packets and its activity hall button. A room is
// the room entry record (int id, UTF name, short level, byte players, byte
// state), kept with type 0.
//
//   "BATTLEFIELD_LIST_GET_ALL_S"  op 25158  empty; only while the board's
//                                           isShow is false, which it sets
//   "BATTLEFIELD_LIST_GET_ALL_R"  op 25158  byte room size, int current stage,
//                                           int n, n rooms: MAX_NUM, the chain,
//                                           the rooms and rows; "BATTLE_INIT"
//                                           the first time in a run; then
//                                           "BATTLE_LIST_CHANGE_POINT" [1, chain]
//   "BATTLEFIELD_LIST_CLOSE_S"    op 25159  empty: the board was closed
//   "BATTLEFIELD_BOARD_ADD_R"     op 28690  one room, appended; rows rebuilt
//   "BATTLEFIELD_BOARD_REMOVE_R"  op 28691  int id: the first room of that id
//                                           goes; an unknown id does nothing
//   "BATTLEFIELD_BORAD_REFRESH_R" op 28692  int id, byte players, byte state;
//                                           an unknown id reads no further
//   "BATTLEFIELD_TEAM_CREATE_S"   op 25161  empty
//   "BATTLEFIELD_FAST_JOIN_S"     op 25110  empty
//   "BATTLEFIELD_JOIN_S"          op 25168  int room id
//   "BATTLE_FIELD_OPEN_STATE_R"   op 25172  bool open: isShowBtn, then
//                                           "UPDATE_BATTLE_FIELD_BTN_STATE" open
//
// A list longer than battlefield.maxRooms is not taken (one line).
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class RecvPacket;

class S_BattlefieldListGetAllCmd : public RequestCommand<PacketConst::BATTLEFIELD_LIST_GET_ALL_S> {
protected:
    void run() override;
};

class R_BattlefieldListGetAllCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class S_BattlefieldListCloseCmd : public RequestCommand<PacketConst::BATTLEFIELD_LIST_CLOSE_S> {};
class S_BattlefieldTeamCreateCmd : public RequestCommand<PacketConst::BATTLEFIELD_TEAM_CREATE_S> {};
class S_BattlefieldFastJoinCmd : public RequestCommand<PacketConst::BATTLEFIELD_FAST_JOIN_S> {};

class S_BattlefieldJoinCmd : public RequestCommand<PacketConst::BATTLEFIELD_JOIN_S> {};

class R_BattlefieldBoardAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class R_BattlefieldBoardRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class R_BattlefieldBoradRefreshCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class R_UpdateBattleFilelBtnStateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

// "UPDATE_BATTLE_FIELD_BTN_STATE" (none, or a bool): the activity hall's
// battlefield button. In the city it shows while the feature of row
// OPEN_LV_BATTLE_FIELD is open, with isOpen, isExpect, its colour and its
// warning mark following the mode's open flag; elsewhere it hides. Without
// a true body the hall lays its buttons out again.
class UpdateBattlefieldBtnStateCmd : public NoteCommand<EventConst::UPDATE_BATTLE_FIELD_BTN_STATE> {
protected:
    void run(const bool& noLayout) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};

#pragma once
// The room list of a team dungeon, held by TeamProxy and shown by the team
// board (CreateTeamMediator). The room entry record: int id, UTF name,
// short level, byte players, byte state.
//
// - INSTANCE_TEAM_LIST_INIT_R (op 25096): int field id, byte room size,
//   int n, n rooms: the field record (an unknown id keeps none, one line),
//   MAX_NUM, the list sorted by state; the open board refreshes; "SHOW_UI"
//   opens the board at y (stage height - 435) >> 1.
// - TEAM_ADD_R (op 28677): one room, appended.
// - TEAM_REFRESH_R (op 28679): int id, byte players, byte state; an id that
//   is not stored reads no further and changes nothing.
// - TEAM_LIST_REMOVE_R (op 28678): int id.
#include "GameMvc/Command/ReplyCommand.h"
#include "VO/gameInstance/InstanceTeamVO.h"

class RecvPacket;

namespace teamlist {
// One room entry record, as a room of a team dungeon (type 2).
InstanceTeamVOPtr readRoom(RecvPacket& p);
}  // namespace teamlist

class R_InitTeamListCmd : public ReplyCommand {
public:
    static constexpr int BOARD_HEIGHT = 435;

protected:
    void read(RecvPacket& packet) override;
};

class R_AddTeamListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_RefreshTeamListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_RemoveTeamListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

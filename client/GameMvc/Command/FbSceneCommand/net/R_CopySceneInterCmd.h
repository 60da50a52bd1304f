#pragma once
// "COPY_SCENE_INTER_R" (op 28929): the player enters a dungeon room, or a
// room of an event mode; the only way into the room scene. Body: byte room
// type, int room id, int x, int y (server units), int n room players, int m
// monster groups, int k target teams, and, only for a room the gate room
// table holds, byte d door states (byte door number, bool visible).
//
// The whole body is read first; a short body changes nothing. Then:
// roomRoles is emptied and filled (a player whose key is in the team roster
// is the roster member's selfGeneral itself, its look taken from the entry's
// template when that differs, and the member's other generals take its
// fight flag; anyone else is a new record of the template, left out when
// the catalogue lacks it); monsters is replaced by one group per monster
// group record (getGroupByID, combat value 0; an unknown group adds none)
// and then one group per target team, whose group index is 0, -1, -2 … in
// list order; the room record gets its type, isTeam, isCorps, the start
// point (x 0.74, cut toward zero) and its doors' visibility, and becomes
// FbSceneProxy::room. The music fades out when the room's differs, the team
// board hides, and "SHOW_UI" shows the room scene with the follow-up
// "CREATE_FB_SCENE_EVENT" (the room builder) carrying the record.
//
// The room id is looked up first: an id the gate room table lacks leaves
// the room state (room, roomRoles, monsters) as it was and shows nothing,
// with one diagnostic line, as the field and city entries do.
//
// Room players past playerLimit, groups and target teams past groupLimit
// are read but not kept (one diagnostic line each).
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Limits.h"

class TeamMemberProxy;

// One room player record of the entry, read the same way by the players
// that join later (COPY_ADD_HERO_R).
namespace roomentry {
struct PlayerRecord {
    std::string index2, name, armyGroup, serverName;
    int32_t templateId = 0, lv = 0, x = 0, y = 0, mountId = 0, buffId = 0;
    int8_t scaleX = 1;
    uint8_t seat = 1;
    bool isFight = false;
};

PlayerRecord readPlayer(RecvPacket& p);
// The room's record of the player: the roster member's own record when the
// key is in the roster (its look taken from the template), else a new
// record of the template; null when the catalogue lacks the template.
GeneralVOPtr general(const PlayerRecord& r, const TeamMemberProxy* roster);
}  // namespace roomentry

class R_CopySceneInterCmd : public ReplyCommand {
public:
    static inline rt::Limit playerLimit{"room.maxPlayers", 100};
    static inline rt::Limit groupLimit{"room.maxMonsterGroups", 32};

protected:
    void read(RecvPacket& packet) override;
};

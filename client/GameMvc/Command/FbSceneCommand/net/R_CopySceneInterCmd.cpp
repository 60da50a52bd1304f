/*
 * Turns the room entry packet into the state the room scene is built from. The lists are decoded
 * into plain records first; only when the body is read and the room and FbSceneProxy are found
 * does the handler replace the old roles and monsters. Roles come from roomentry::general, which
 * may hand back a record shared with the team roster. SHOW_UI goes out last, because the builder
 * it triggers works from what was filled in before.
 */
#include "GameMvc/Command/FbSceneCommand/net/R_CopySceneInterCmd.h"

#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "tool/SoundTool.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/GateRoomXmlUtild.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/MasterGroupXmlUtild.h"

using roomentry::PlayerRecord;

namespace {

struct GroupRecord {
    uint8_t indexOrder = 0;
    int32_t groupID = 0, groupIndex = 0;
    bool isFight = false;
};

struct TeamMemberRecord {
    bool rides = false;
    std::string name;
    int32_t templateId = 0;
    uint8_t seat = 1;
};

// One mount id serves the whole team; each member's rides flag tells whether that member gets it.
struct TargetTeamRecord {
    std::string key;
    uint8_t indexOrder = 0;
    bool isFight = false;
    int32_t mountId = 0;
    std::vector<TeamMemberRecord> members;
};

TargetTeamRecord readTargetTeam(RecvPacket& p) {
    TargetTeamRecord t;
    t.key = p.readUTF();
    t.indexOrder = uint8_t(p.readByte());
    t.isFight = p.readBoolean();
    t.mountId = p.readInt();
    const int32_t n = p.readInt();
    for (int32_t i = 0; i < n; ++i) {
        TeamMemberRecord m;
        m.rides = p.readBoolean();
        m.name = p.readUTF();
        m.templateId = p.readInt();
        m.seat = uint8_t(p.readByte());
        // Members past the ninth are still read, or the next team would start in the middle of
        // this one: of 12 members, 9 are kept and 12 consumed.
        if (i < 9) t.members.push_back(std::move(m));  // nine seats
    }
    return t;
}

// Seats count from 1 in the packet and from 0 in the records: 5 becomes 4. Seat 0 stays 0, where a
// plain subtraction would wrap round to 4294967295.
uint32_t seatOf(uint8_t seat) { return seat > 0 ? uint32_t(seat - 1) : 0; }

}  // namespace

namespace roomentry {

// The order of these reads is the packet's layout; even the unused int must be consumed to bring
// the template id into place.
PlayerRecord readPlayer(RecvPacket& p) {
    PlayerRecord r;
    r.index2 = p.readUTF();
    r.name = p.readUTF();
    r.armyGroup = p.readUTF();
    p.readInt();  // not used
    r.templateId = p.readInt();
    r.lv = p.readInt();
    r.x = p.readInt();
    r.y = p.readInt();
    r.scaleX = p.readByte();
    r.serverName = p.readUTF();
    r.seat = uint8_t(p.readByte());
    r.isFight = p.readBoolean();
    r.mountId = p.readInt();
    r.buffId = p.readInt();
    return r;
}

namespace {

// The room's record of a player: the roster's own record when the player is
// in it, else a new one of the template (null when the catalogue lacks it).
GeneralVOPtr roomRecord(const PlayerRecord& r, const TeamMemberProxy* roster) {
    // The roster's record is handed out by pointer, so whatever general() writes into it
    // afterwards shows in the team roster too.
    if (auto member = roster ? roster->getMemberByIndex(r.index2) : nullptr) {
        GeneralVOPtr shared = member->selfGeneral;
        // Only a changed template costs a catalogue lookup. If the catalogue lacks the new one,
        // the member keeps both the old id and the old look, so the two stay in step.
        if (coreOf(*shared).xmlId != r.templateId) {
            if (auto look = GeneralXmlUtild::createGeneralSimplifyById(uint32_t(r.templateId))) {
                coreOf(*shared).xmlId = coreOf(*look).xmlId;
                lookOf(*shared).copyLook(lookOf(*look));
                lookOf(*shared).rImgS = lookOf(*look).rImgS;
            }
        }
        // general() sets the fight flag on the returned record alone, so the member's other
        // generals have to get it here.
        for (const auto& hero : member->heros)
            if (hero) fightOf(*hero).isFight = r.isFight;
        return shared;
    }
    return GeneralXmlUtild::createGeneralById(uint32_t(r.templateId));
}

}  // namespace

// Writes the packet's values over the record, whether it is new or the roster's own. Null comes
// back only for a player outside the roster whose template is unknown, and the caller leaves that
// player out.
GeneralVOPtr general(const PlayerRecord& r, const TeamMemberProxy* roster) {
    GeneralVOPtr role = roomRecord(r, roster);
    if (!role) return nullptr;
    coreOf(*role).index2 = r.index2;
    coreOf(*role).name = r.name;
    coreOf(*role).lv = uint32_t(r.lv);
    // Server units are scaled by 0.74 and cut toward zero: 101 becomes 74.
    placeOf(*role).x = ConfigEntries::scaled(r.x);
    placeOf(*role).y = ConfigEntries::scaled(r.y);
    placeOf(*role).scaleX = r.scaleX;
    coreOf(*role).serverName = r.serverName;
    placeOf(*role).seatID = seatOf(r.seat);
    fightOf(*role).isFight = r.isFight;
    gearOf(*role).mountId = r.mountId;
    coreOf(*role).armyGroup = r.armyGroup;
    fightOf(*role).buffId = r.buffId;
    return role;
}

}  // namespace roomentry

void R_CopySceneInterCmd::read(RecvPacket& p) {
    const int32_t roomType = uint8_t(p.readByte());
    const int32_t roomId = p.readInt();
    RoomVOPtr room = GateRoomXmlUtild::getRoomDataById(roomId);
    const int32_t startX = p.readInt();
    const int32_t startY = p.readInt();

    const auto players = readList(p, ListCount::Int, playerLimit, "room players", &roomentry::readPlayer);
    const auto groups = readList(p, ListCount::Int, groupLimit, "room monster groups", [](RecvPacket& r) {
        GroupRecord g;
        g.indexOrder = uint8_t(r.readByte());
        g.groupID = r.readInt();
        g.groupIndex = r.readInt();
        g.isFight = r.readBoolean();
        return g;
    });
    const auto teams = readList(p, ListCount::Int, groupLimit, "room target teams", &readTargetTeam);
    // Must stand before the door count is read, since the body carries door states only for a
    // known room.
    if (!room) {
        rt::trace("R_CopySceneInterCmd: room", roomId,
                  "is not in the gate room table; the player stays where they are");
        return;
    }
    // Collected here and applied further down, so that a body ending among the doors leaves the
    // room's doors untouched.
    std::vector<std::pair<int32_t, bool>> doorStates;
    for (int32_t i = 0, d = uint8_t(p.readByte()); i < d; ++i) {
        const int32_t index = uint8_t(p.readByte());
        doorStates.emplace_back(index, p.readBoolean());
    }

    auto state = rt::find<FbSceneProxy>();
    if (!state) {
        rt::trace("R_CopySceneInterCmd: no FbSceneProxy; room", roomId, "is not entered");
        return;
    }
    auto roster = rt::find<TeamMemberProxy>();
    // The old state goes only now, with the whole body read and the proxy at hand; clearing
    // earlier could leave the current room empty after a failed entry.
    state->roomRoles.clear();
    for (const PlayerRecord& r : players)
        if (GeneralVOPtr role = roomentry::general(r, roster.get())) state->addRole(role);
    state->monsters.clear();
    for (const GroupRecord& g : groups) {
        MasterGroupXmlUtild::Options options;
        options.indexOrder = g.indexOrder;
        options.forceValue = 0;
        options.isFight = g.isFight;
        auto group = MasterGroupXmlUtild::getGroupByID(g.groupID, g.groupIndex, options);
        // An unknown group comes back empty and is left out, so a place in this list need not
        // equal the record's place in the packet.
        if (!group.empty()) state->monsters.push_back(std::move(group));
    }
    for (size_t i = 0; i < teams.size(); ++i) {
        const TargetTeamRecord& t = teams[i];
        FbSceneProxy::MonsterGroup group;
        for (const TeamMemberRecord& m : t.members) {
            GeneralVOPtr member = GeneralXmlUtild::createGeneralById(uint32_t(m.templateId));
            // An unknown template costs the team only this member; the others keep their own
            // seats.
            if (!member) continue;
            placeOf(*member).indexOrder = t.indexOrder;
            // The whole team shares one key, one order number and one fight flag; name and seat
            // tell its members apart.
            coreOf(*member).index2 = t.key;
            coreOf(*member).name = m.name;
            placeOf(*member).seatID = seatOf(m.seat);
            fightOf(*member).isFight = t.isFight;
            placeOf(*member).groupIndex = -int32_t(i);
            if (m.rides) gearOf(*member).mountId = t.mountId;
            group.push_back(std::move(member));
        }
        // Pushed even when no member could be made, so the teams' places in the list keep step
        // with their falling group indices.
        state->monsters.push_back(std::move(group));
    }

    // Entering a room with the same track lets the music play on without a break.
    if (room->musicUrl != SoundTool::currentMusicUrl()) SoundTool::stopMusic(true);
    send(EventConst::HIDE_UI, std::string("CreateTeamMediator"));
    room->roomType = roomType;
    room->isTeam = RoomVO::teamType(roomType);
    room->isCorps = RoomVO::corpsType(roomType);
    room->roleX = ConfigEntries::scaled(startX);
    room->roleY = ConfigEntries::scaled(startY);
    state->room = room;
    // A door number the room lacks is passed over, and a door the packet does not name keeps its
    // visibility.
    for (const auto& [index, visible] : doorStates)
        if (auto door = room->doorByIndex(index)) door->visible = visible;
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FB_SCENE_CONST, EventConst::CREATE_FB_SCENE_EVENT, room));
}

GAME_COMMAND(R_CopySceneInterCmd)

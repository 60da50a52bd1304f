/*
 * Applies server pushes about the current room: its players, monster groups, gates, doors, looks
 * and mounts. A handler reads its packet, looks up the FbSceneProxy state and the FbSceneMediator
 * scene with rt::find, and skips whichever is absent. Handlers share no data of their own, so what
 * one packet leaves for the next lies in that state and scene. Two scene tests exist: liveScene
 * refuses a scene that is still being built, shownScene accepts it. Pushes that add records are
 * bounded by limits, and a full list leaves the newcomer out.
 */
#include "GameMvc/Command/FbSceneCommand/net/RoomPresenceCmds.h"

#include <algorithm>
#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopySceneInterCmd.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GateRoomXmlUtild.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/MasterGroupXmlUtild.h"

namespace {

// The room scene while it shows and is not being built, else null.
std::shared_ptr<FbSceneMediator> liveScene() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() && !scene->isCreating ? scene : nullptr;
}

// Unlike liveScene, a scene under construction counts here. Both give null when there is no
// mediator, so callers test the result before use.
std::shared_ptr<FbSceneMediator> shownScene() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() ? scene : nullptr;
}

// Kept outside read so that it outlives a single packet; it is handed the limit whenever a player
// is turned away.
rt::LimitNotice playersNotice;

}  // namespace

void R_CopyAddHeroCmd::read(RecvPacket& p) {
    const roomentry::PlayerRecord record = roomentry::readPlayer(p);
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    auto roster = rt::find<TeamMemberProxy>();
    // The roster may be missing; the lookup then receives a null pointer.
    GeneralVOPtr role = roomentry::general(record, roster.get());
    if (!role) {
        rt::trace("R_CopyAddHeroCmd: template", record.templateId, "of player", record.index2,
                  "is not in the catalogue; the player is not added");
        return;
    }
    const auto& limit = R_CopySceneInterCmd::playerLimit;
    // The limit holds for new keys only. With a limit of 20 and 20 players held, a fresh record
    // for one of them still reaches addRole, while a 21st key is left out.
    if (!state->getRoleByIndex(coreOf(*role).index2) && int64_t(state->roomRoles.size()) >= limit.value()) {
        playersNotice.passed(limit, "R_CopyAddHeroCmd: the room holds as many players as it keeps; more are left out");
        return;
    }
    state->addRole(role);
    auto scene = rt::find<FbSceneMediator>();
    if (scene && scene->inScene() && !scene->isCreating) scene->addOtherRole(role);
}

// The state loses the player whether or not a scene exists. The scene test leaves out inScene(),
// so a built scene that is not showing drops its figure too.
void R_CopyRemoveHeroCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    if (auto state = rt::find<FbSceneProxy>()) state->removeRole(key);
    auto scene = rt::find<FbSceneMediator>();
    if (scene && !scene->isCreating) scene->removeOtherRole(key);
}

void R_CopyRemoveMonsterTeamCmd::read(RecvPacket& p) {
    const int32_t groupIndex = p.readInt();
    if (auto scene = liveScene()) scene->removeMonsterByGroupIndex(groupIndex);
}

void R_CopyRemoveTargetCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    if (auto scene = liveScene()) scene->removeMonsterByIndex2(key);
}

void R_CopyRemoveAllTargetCmd::read(RecvPacket&) {
    if (auto scene = liveScene()) scene->removeAllMonster();
}

// The ids are filled in before the room check, so they are set even when the group stays empty.
// Callers must therefore test the group, not the ids.
roompresence::RoomGroup roompresence::readRoomGroup(RecvPacket& p) {
    RoomGroup out;
    const int32_t roomId = p.readInt();
    MasterGroupXmlUtild::Options options;
    // The cast keeps the order in 0 to 255; a byte read as -1 becomes 255.
    options.indexOrder = uint8_t(p.readByte());
    out.groupId = p.readInt();
    out.groupIndex = p.readInt();
    options.isFight = p.readBoolean();
    auto state = rt::find<FbSceneProxy>();
    // A push for room 12 while room 15 is current ends here, with its body already read.
    if (!state || !state->room || state->room->id != roomId) return out;
    out.group = MasterGroupXmlUtild::getGroupByID(out.groupId, out.groupIndex, options);
    return out;
}

void R_CopyAddBossCmd::read(RecvPacket& p) {
    const roompresence::RoomGroup pushed = roompresence::readRoomGroup(p);
    const auto& group = pushed.group;
    const int32_t groupIndex = pushed.groupIndex;
    auto state = rt::find<FbSceneProxy>();
    // An empty group stands for both a push to another room and an id the table lacks.
    if (group.empty() || !state) return;
    // A group of an index the room holds is one group still: the new record
    // takes its place, and its figures those of the old one.
    auto held = std::find_if(state->monsters.begin(), state->monsters.end(), [&](const auto& g) {
        // The first member speaks for its whole group. Empty groups and those with a null first
        // member are passed over before the dereference and never match.
        return !g.empty() && g.front() && placeOf(*g.front()).groupIndex == groupIndex;
    });
    if (held != state->monsters.end()) {
        *held = group;
        if (auto scene = shownScene()) {
            // The old figures go before the new ones come, as both carry the same index; the other
            // way round, the removal would hit the new figures as well.
            scene->removeMonsterByGroupIndex(groupIndex);
            scene->addMonster(group);
        }
        return;
    }
    const auto& limit = R_CopySceneInterCmd::groupLimit;
    // Tested only after the search for a held index, because a replacement does not lengthen the
    // list. With a limit of 3 and groups 1, 2 and 3 held, a push for 2 is taken and one for 4 is
    // left out.
    if (int64_t(state->monsters.size()) >= limit.value()) {
        rt::trace("R_CopyAddBossCmd: the room keeps", limit.value(), "monster groups already; group", pushed.groupId,
                  "is left out (setting", std::string(limit.key()) + ")");
        return;
    }
    state->monsters.push_back(group);
    if (auto scene = shownScene()) scene->addMonster(group);
}

// Rooms and flags are first collected in locals, then joined into a new list that replaces
// allRooms in one step. The map is told last, when the new list is in place.
void R_CopyAllGateCmd::read(RecvPacket& p) {
    const int32_t fieldId = p.readInt();
    p.readInt();  // the revive price in gold: not used
    std::vector<std::pair<int32_t, bool>> rooms;
    for (int32_t i = 0, n = uint8_t(p.readByte()); i < n; ++i) {
        const int32_t id = p.readInt();
        // The packet's flag is inverted here, so from now on the pair's second value means
        // cleared.
        rooms.emplace_back(id, !p.readBoolean());
    }
    struct Flag {
        int32_t roomId = 0, state = 0, occupantId = 0;
        std::string occupant;
    };
    std::vector<Flag> flags;
    for (int32_t i = 0, m = uint8_t(p.readByte()); i < m; ++i) {
        Flag f;
        f.roomId = p.readInt();
        f.state = uint8_t(p.readByte());
        // Occupant fields are in the packet for state 3 alone; reading them for another state
        // would shift all later entries.
        if (f.state == 3) {
            f.occupantId = p.readInt();
            f.occupant = p.readUTF();
        }
        flags.push_back(std::move(f));
    }
    // Set even when there is no FbSceneProxy. A field id of 0 or less clears the current field.
    if (auto fields = rt::find<FieldSceneProxy>())
        fields->currentField = fieldId > 0 ? FieldXmlUtild::createFieldById(uint32_t(fieldId)) : nullptr;
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    std::vector<RoomVOPtr> list;
    for (const auto& [id, isClear] : rooms) {
        RoomVOPtr room = GateRoomXmlUtild::getRoomDataById(id);
        if (!room) continue;
        // Rooms the table lacks were skipped above and use up no place. At the default of 64 the
        // 65th known room ends the loop, so the trace appears once per packet.
        if (int64_t(list.size()) >= gateLimit.value()) {
            rt::trace("R_CopyAllGateCmd: the gate list keeps", gateLimit.value(),
                      "rooms; the rest are left out (setting", std::string(gateLimit.key()) + ")");
            break;
        }
        room->isClear = isClear;
        // Without a current room there is nothing to compare with, and isIn stays as the table
        // lookup gave it.
        if (state->room) room->isIn = id == state->room->id;
        list.push_back(room);
    }
    auto roster = rt::find<TeamMemberProxy>();
    // Without a roster the own side is 0, which neither flag state 1 nor 2 equals, so both give
    // owner 2.
    const int32_t ownSide = roster ? roster->selfTeam : 0;
    for (const Flag& f : flags) {
        // If a room id is listed twice, its first record alone takes the flag.
        auto it = std::find_if(list.begin(), list.end(), [&](const RoomVOPtr& r) { return r->id == f.roomId; });
        if (it == list.end()) continue;
        RoomVO& room = **it;
        room.flagState = f.state;
        // With own side 1, state 1 gives owner 1 and state 2 gives owner 2; state 3 with occupant
        // side 1 gives owner 1. Other states leave the owner untouched.
        if (f.state == 1 || f.state == 2) room.flagowner = f.state == ownSide ? 1 : 2;
        if (f.state == 3) {
            room.flagOccupantID = f.occupantId;
            room.flagOccupant = f.occupant;
            room.flagowner = f.occupantId == ownSide ? 1 : 2;
        }
    }
    state->allRooms = std::move(list);
    NavigationMapMediator::gatesArrived();
}

void R_CopyGateClearCmd::read(RecvPacket& p) {
    const int32_t roomId = p.readInt();
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    // The loop does not stop at a match, so repeated records of one room are all cleared. The map
    // is told even when the list lacks the room.
    for (const auto& room : state->allRooms)
        if (room && room->id == roomId) room->isClear = true;
    NavigationMapMediator::roomClearedOnMap(roomId);
}

void R_CopyOpenPortCmd::read(RecvPacket& p) {
    auto state = rt::find<FbSceneProxy>();
    if (!state || !state->room) return;
    std::vector<std::pair<int32_t, bool>> doors;
    for (int32_t i = 0, n = uint8_t(p.readByte()); i < n; ++i) {
        const int32_t index = uint8_t(p.readByte());
        doors.emplace_back(index, p.readBoolean());
    }
    auto scene = shownScene();
    // Pairs apply in packet order, so for a repeated index the last one wins. Doors that share an
    // index all change, each taking its new flag before the scene gets it.
    for (const auto& [index, visible] : doors)
        for (const auto& door : state->room->doors) {
            if (!door || door->index != index) continue;
            door->visible = visible;
            if (scene) scene->updataDoor(door);
        }
}

void R_TransportEffectCmd::read(RecvPacket& p) {
    const int32_t kind = p.readInt();
    if (auto scene = shownScene()) scene->doorPassEffect(kind, false);
}

void R_DressUpdateToOthersCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    const int32_t templateId = p.readInt();
    auto state = rt::find<FbSceneProxy>();
    GeneralVOPtr role = state ? state->getRoleByIndex(key) : nullptr;
    if (!role) return;
    auto look = GeneralXmlUtild::createGeneralSimplifyById(uint32_t(templateId));
    if (!look) {
        rt::trace("R_DressUpdateToOthersCmd: template", templateId, "is not in the catalogue; the look stays");
        return;
    }
    // The catalogue general serves only as a source for the template id and the look; the player's
    // record stays the same object and keeps its other data.
    coreOf(*role).xmlId = coreOf(*look).xmlId;
    lookOf(*role).copyLook(lookOf(*look));
    auto scene = shownScene();
    auto figure = scene ? scene->getRoleByIndex(key) : nullptr;
    if (!figure) return;
    figure->setRole(role);
    // The skin id is taken after copyLook, so it follows the new look; skin 105 gives "LF_105".
    figure->setUrl("LF_" + std::to_string(skinIdOf(*role)));
    figure->setMount();
}

void R_MountUpdataToOthersCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    const int32_t mountId = p.readInt();
    auto state = rt::find<FbSceneProxy>();
    GeneralVOPtr role = state ? state->getRoleByIndex(key) : nullptr;
    if (!role) return;
    gearOf(*role).mountId = mountId;
    auto scene = shownScene();
    auto figure = scene ? scene->getRoleByIndex(key) : nullptr;
    if (!figure) return;
    // The figure's role may be another object than the state's record, so it gets the mount id
    // too, before setMount is called.
    if (figure->role()) gearOf(*figure->role()).mountId = mountId;
    figure->setMount();
}

// The last two entries are requests defined wholly in the header.
GAME_COMMAND(R_CopyAddHeroCmd)
GAME_COMMAND(R_CopyRemoveHeroCmd)
GAME_COMMAND(R_CopyRemoveMonsterTeamCmd)
GAME_COMMAND(R_CopyRemoveTargetCmd)
GAME_COMMAND(R_CopyRemoveAllTargetCmd)
GAME_COMMAND(R_CopyAddBossCmd)
GAME_COMMAND(R_CopyAllGateCmd)
GAME_COMMAND(R_CopyGateClearCmd)
GAME_COMMAND(R_CopyOpenPortCmd)
GAME_COMMAND(R_TransportEffectCmd)
GAME_COMMAND(R_DressUpdateToOthersCmd)
GAME_COMMAND(R_MountUpdataToOthersCmd)
GAME_COMMAND(S_TransportEffectCmd)
GAME_COMMAND(S_CopyCardInfoCmd)

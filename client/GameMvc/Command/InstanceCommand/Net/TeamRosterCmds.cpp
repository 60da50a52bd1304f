/*
 * Turns the team packets into changes of the TeamMemberProxy roster. An init packet resets the
 * roster and fills it again; the others add, remove or update one member. A packet is decoded
 * before the roster is touched, and without a proxy the roster part is skipped. In the two-sided
 * modes, selfTeam, set by the init packet, decides whether a member belongs to the own or the
 * enemy list, so the add and remove packets depend on that init having run. The room commands also
 * refresh the member list view and notify the start button.
 */
#include "GameMvc/Command/InstanceCommand/Net/TeamRosterCmds.h"

#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/TeamMemberListMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "VO/GeneralCore.h"
#include "VO/gameInstance/InstanceTeamVO.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"

namespace {

// The kind whose init packet carries one extra byte, the revive count, right after the kind.
constexpr int32_t KIND_WITH_REVIVES = 1;

// The groups of a gathering's roster one reply builds, and one line for a
// flood of groups or of their members.
rt::Limit gatherGroupLimit{"team.maxGroups", 16};
// Shared by the list of groups and the member lists nested in it, so both report as one flood.
packetlists::Flood gatherFlood;

std::shared_ptr<TeamMemberListMediator> teamList() { return rt::find<TeamMemberListMediator>(); }

// Does nothing while the list mediator is not there; the roster keeps the data either way.
void refreshList(const TeamMemberProxy& roster) {
    if (auto list = teamList()) list->setModel(roster.teamMemberListModel());
}

// Every member enters the roster through here, so the bound of TeamProxy::addBounded holds for the
// init and add packets alike.
void add(TeamMemberProxy& roster, TeamMemberVOPtr member, bool enemy) {
    TeamProxy::addBounded(roster, std::move(member), enemy);
}

// The entry with that key on that side only.
TeamMemberVOPtr onSide(const std::vector<TeamMemberVOPtr>& side, const std::string& key) {
    // Entries without a general have no key to compare and are passed over.
    for (const auto& m : side)
        if (m && m->selfGeneral && coreOf(*m->selfGeneral).index2 == key) return m;
    return nullptr;
}

// With selfTeam 1, side 1 searches the own list and any other side the enemy list. A key that is
// not on the named side removes nothing, even if the other side has it.
void removeOnSide(TeamMemberProxy& roster, int32_t side, const std::string& key) {
    const bool own = side == roster.selfTeam;
    // m is a shared pointer of its own, so the entry stays alive while the roster drops it.
    if (auto m = onSide(own ? roster.teamMemberList : roster.enmiterMemberList, key)) {
        if (own) roster.removeMember(m);
        else roster.removeEnmiter(m);
    }
}

// Both callers pass an unsigned byte as n, so at most 255 records are read. Each reader leaves the
// packet at the start of the next record.
std::vector<TeamMemberVOPtr> readMembers(RecvPacket& p, int n, TeamMemberVOPtr (*reader)(RecvPacket&)) {
    std::vector<TeamMemberVOPtr> members;
    for (int i = 0; i < n; ++i) members.push_back(reader(p));
    return members;
}

}  // namespace

void R_TeamInitCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readByte();
    // -1 marks a packet without a revive count, which keeps it apart from a real count of 0.
    int32_t revives = -1;
    if (kind == KIND_WITH_REVIVES) revives = packet.readUnsignedByte();
    const uint32_t size = packet.readUnsignedByte();
    const int n = packet.readUnsignedByte();
    auto members = readMembers(packet, n, &R_TeamAddMemberCmd::readMemberFromByte);
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // The reset comes before the new values, so it cannot undo what this reply sets.
    roster->uinit();
    roster->fbType = kind;
    if (revives >= 0)
        if (auto counter = rt::find<RebirthCountMediator>()) {
            // The count is stored even while the counter is hidden; only a visible one is redrawn
            // at once.
            counter->rebirthCount = revives;
            if (counter->hasComponent() && counter->isShow) counter->setCount();
        }
    // The room size of this team replaces the one the room list set; rooms added to that list
    // afterwards take it as their capacity.
    InstanceTeamVO::MAX_NUM = size;
    for (auto& m : members) add(*roster, std::move(m), false);
    if (auto list = teamList()) {
        // The model is set once, after all members are in, rather than once per member.
        list->setModel(roster->teamMemberListModel());
        list->setXY();
        list->setBtnEnabled(true);
    }
}

void R_TeamAddMemberCmd::read(RecvPacket& packet) {
    auto member = readMemberFromByte(packet);
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    add(*roster, std::move(member), false);
    // Sent after the member is added, so receivers see the roster with the newcomer in it.
    if (roster->meIsLeader()) send(EventConst::START_BTN_ENABLE_STATE_EVENT);
    refreshList(*roster);
}

void R_TeamRemoveMember::read(RecvPacket& packet) {
    const std::string key = packet.readStr();
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // Searches the own side only; a key that is not there ends the command without a refresh or an
    // event.
    auto member = onSide(roster->teamMemberList, key);
    if (!member) return;
    roster->removeMember(member);
    // Leadership is asked after the removal, so the answer rests on the members who remain.
    if (roster->meIsLeader()) send(EventConst::START_BTN_ENABLE_STATE_EVENT);
    refreshList(*roster);
}

void R_TeamLeaderChangeCmd::read(RecvPacket& packet) {
    const std::string key = packet.readStr();
    auto roster = rt::find<TeamMemberProxy>();
    auto member = roster ? roster->getMemberByIndex(key) : nullptr;
    if (!member) return;
    member->isLeader = true;
    // The new leader's ready mark is cleared together with the change of role, before the list is
    // redrawn and the start button is told.
    member->isReady = false;
    refreshList(*roster);
    send(EventConst::START_BTN_STATE_UPDATA_EVENT);
}

void R_TeamInit1Cmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readByte();
    const int32_t side = packet.readByte();
    const int32_t goal = packet.readInt();
    const std::string ownName = packet.readStr();
    // The count byte is read while the arguments are evaluated, so it is consumed before the first
    // record.
    auto own = readMembers(packet, packet.readUnsignedByte(), &R_TeamInit1Cmd::readMember);
    const std::string otherName = packet.readStr();
    auto other = readMembers(packet, packet.readUnsignedByte(), &R_TeamInit1Cmd::readMember);
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    roster->uinit();
    roster->isMatch = true;
    roster->fbType = kind;
    roster->selfTeam = side;
    roster->maxResource = goal;
    // The own name goes in first and the other side's second; their order is what tells them
    // apart.
    roster->armyTeamName.push_back(ownName);
    roster->armyTeamName.push_back(otherName);
    for (auto& m : own) add(*roster, std::move(m), false);
    for (auto& m : other) add(*roster, std::move(m), true);
}

void R_TeamAddMember1Cmd::read(RecvPacket& packet) {
    const int32_t side = packet.readByte();
    auto member = R_TeamInit1Cmd::readMember(packet);
    // The record is read whether or not a roster exists. A side other than selfTeam makes the
    // member an enemy.
    if (auto roster = rt::find<TeamMemberProxy>()) add(*roster, std::move(member), side != roster->selfTeam);
}

void R_TeamRemoveMember1Cmd::read(RecvPacket& packet) {
    const int32_t side = packet.readByte();
    const std::string key = packet.readStr();
    if (auto roster = rt::find<TeamMemberProxy>()) removeOnSide(*roster, side, key);
}

void R_TeamMemberUpdata1Cmd::read(RecvPacket& packet) {
    const std::string key = packet.readStr();
    const int32_t deaths = packet.readShort();
    const int32_t kills = packet.readShort();
    const int32_t honour = packet.readInt();
    auto roster = rt::find<TeamMemberProxy>();
    auto member = roster ? roster->getMemberByIndex(key) : nullptr;
    // An unknown key changes nothing. The scores are written into the stored entry, and no view is
    // refreshed here.
    if (!member) return;
    member->die = deaths;
    member->kill = kills;
    member->honour = honour;
}

void R_TeamCorpsgatherInitCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readByte();
    const int32_t seconds = packet.readInt();
    const int32_t side = packet.readShort();
    // At most team.maxGroups groups of team.maxMembers members are built
    // (a side keeps team.maxMembers in all); the rest are read past, one
    // line a flood.
    auto read =
        readList(packet, ListCount::Short, gatherGroupLimit, "gathering groups", gatherFlood, [](RecvPacket& p) {
            // The group's side precedes its member list on the wire, so it is read into a local
            // before the nested readList starts.
            const int32_t groupSide = p.readShort();
            return std::pair{groupSide, readList(p, ListCount::Short, TeamProxy::memberLimit, "gathering group members",
                                                 gatherFlood, &R_TeamCorpsgatherInitCmd::readMember)};
        });
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    roster->uinit();
    roster->isMatch = true;
    roster->fbType = kind;
    roster->setLastTime(seconds);
    roster->selfTeam = side;
    // Groups are flattened into two lists: with side 2, the members of every group marked 2 become
    // own members and those of all other groups enemies.
    for (auto& [groupSide, members] : read)
        for (auto& m : members) add(*roster, std::move(m), groupSide != side);
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    // The resource display is updated only in a scene that has finished building.
    if (scene->inScene() && !scene->isCreating) scene->resourceUpdata();
    // The countdown runs from now, also while the room is still being built.
    scene->startLastTime();
}

// The side is a short here but a byte in R_TeamAddMember1Cmd, so the two commands cannot share one
// reader.
void R_TeamCorpsgatherAddCmd::read(RecvPacket& packet) {
    const int32_t side = packet.readShort();
    auto member = R_TeamCorpsgatherInitCmd::readMember(packet);
    if (auto roster = rt::find<TeamMemberProxy>()) add(*roster, std::move(member), side != roster->selfTeam);
}

// Reads the side as a short, then removes by the same rule as the match packet.
void R_TeamCorpsgatherRemoveCmd::read(RecvPacket& packet) {
    const int32_t side = packet.readShort();
    const std::string key = packet.readStr();
    if (auto roster = rt::find<TeamMemberProxy>()) removeOnSide(*roster, side, key);
}

GAME_COMMAND(R_TeamInitCmd)
GAME_COMMAND(R_TeamAddMemberCmd)
GAME_COMMAND(R_TeamRemoveMember)
GAME_COMMAND(R_TeamLeaderChangeCmd)
GAME_COMMAND(R_TeamInit1Cmd)
GAME_COMMAND(R_TeamAddMember1Cmd)
GAME_COMMAND(R_TeamRemoveMember1Cmd)
GAME_COMMAND(R_TeamMemberUpdata1Cmd)
GAME_COMMAND(R_TeamCorpsgatherInitCmd)
GAME_COMMAND(R_TeamCorpsgatherAddCmd)
GAME_COMMAND(R_TeamCorpsgatherRemoveCmd)

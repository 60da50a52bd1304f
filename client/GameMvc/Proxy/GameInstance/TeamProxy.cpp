/*
 * Keeps the bounded room list of the team board, cuts it into display rows and sends the lobby's
 * requests. setTeamList replaces the list, while addItem and removeItem change it one room at a
 * time; teamData builds its rows afresh from the result. Nulls are kept out on entry, which lets
 * the other methods dereference rooms without a test. addBounded does not touch the room list: it
 * guards the size of a TeamMemberProxy side before handing the member on.
 */
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"

namespace {

rt::LimitNotice memberNotice;

}  // namespace

GAME_CLASS_RESET(TeamProxyMembers, Game) { memberNotice.reset(); }
GAME_CLASS_RESET(InstanceTeamVO, Game) { InstanceTeamVO::MAX_NUM = 0; }

std::vector<TeamProxy::Row> TeamProxy::teamData() {
    // Sorts the stored list itself, so teamList() shows the new order afterwards too. Rooms of
    // equal state keep their order, so the board does not shuffle between calls.
    std::stable_sort(teamList_.begin(), teamList_.end(),
                     [](const InstanceTeamVOPtr& a, const InstanceTeamVOPtr& b) { return a->state < b->state; });
    std::vector<InstanceTeamVOPtr> shown;
    for (const auto& room : teamList_)
        if (!showWait_ || room->state == InstanceTeamVO::STATE_WAITING) shown.push_back(room);
    std::vector<Row> rows;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Seven shown rooms give three rows, the last with one room and two null slots; no rooms
        // give two rows of nulls.
        if (i % ROW_SLOTS == 0) rows.emplace_back();
        rows.back()[i % ROW_SLOTS] = shown[i];
    }
    while (rows.size() < MIN_ROWS) rows.emplace_back();
    return rows;
}

void TeamProxy::setTeamList(std::vector<InstanceTeamVOPtr> list) {
    // Must come before the size check, so that nulls do not use up places under the limit.
    std::erase(list, nullptr);
    if (list.size() > roomLimit.unsignedValue()) {
        roomNotice_.passed(roomLimit, "TeamProxy: the room list is longer than the limit; the rest is left out");
        list.resize(roomLimit.unsignedValue());
    } else {
        roomNotice_.reset();
    }
    teamList_ = std::move(list);
}

void TeamProxy::addItem(InstanceTeamVOPtr room) {
    // The replacement is tried before the limit is checked, so a room already listed can still be
    // updated when the list is full.
    if (!room || replaceRoomById(teamList_, room)) return;
    if (teamList_.size() >= roomLimit.unsignedValue()) {
        roomNotice_.passed(roomLimit, "TeamProxy: the room list is full; a new room is left out");
        return;
    }
    teamList_.push_back(std::move(room));
}

void TeamProxy::removeItem(uint32_t id) {
    std::erase_if(teamList_, [id](const InstanceTeamVOPtr& r) { return r->id == id; });
    if (teamList_.size() < roomLimit.unsignedValue()) roomNotice_.reset();
}

InstanceTeamVOPtr TeamProxy::getItemById(int32_t id) const {
    // Both ids are widened to 64 bits, so a negative id is not mistaken for a large unsigned one.
    for (const auto& room : teamList_)
        if (int64_t(room->id) == int64_t(id)) return room;
    return nullptr;
}

void TeamProxy::create() const { sendRequest<PacketConst::CREATE_TEAM>(int8_t(teamType), NAME); }

void TeamProxy::join(uint32_t id) const { sendRequest<PacketConst::JOIN_TEAM>(int32_t(id), NAME); }

void TeamProxy::quick() const { sendRequest<PacketConst::INSTANCE_TEAM_LIST_QUICK>(NAME); }

void TeamProxy::unInit() const { sendRequest<PacketConst::INSTANCE_TEAM_LIST_UNINIT>(NAME); }

void TeamProxy::addBounded(TeamMemberProxy& roster, TeamMemberVOPtr member, bool enemy) {
    if (!member) return;
    const size_t held = enemy ? roster.enmiterMemberList.size() : roster.teamMemberList.size();
    const auto& side = enemy ? roster.enmiterMemberList : roster.teamMemberList;
    // Mirrors the key rule of putByKey: a known member will replace an entry and not lengthen the
    // side. A member without selfGeneral is never known, so it needs a free place.
    const bool known =
        member->selfGeneral && std::any_of(side.begin(), side.end(), [&](const TeamMemberVOPtr& m) {
            return m && m->selfGeneral && coreOf(*m->selfGeneral).index2 == coreOf(*member->selfGeneral).index2;
        });
    if (!known && held >= memberLimit.unsignedValue()) {
        memberNotice.passed(memberLimit, "TeamProxy: a roster side is full; a member is left out");
        return;
    }
    memberNotice.reset();
    if (enemy) roster.addEnmiter(std::move(member));
    else roster.addMember(std::move(member));
}

GAME_PROXY(TeamProxy)

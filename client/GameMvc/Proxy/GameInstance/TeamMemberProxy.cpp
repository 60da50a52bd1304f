/*
 * Holds both sides of a team battle and derives labels, orderings and countdown texts from them.
 * Additions go through putByKey, which keeps a key unique within one side but does not look at the
 * other side. Lookups go through firstWithKey, own side first. Countdowns are written with
 * deadline and read with left, both on runClock, so the remaining time falls without any tick. The
 * labels, colours and name order depend on selfTeam, which uinit sets back to 0.
 */
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"
#include "rt/core/Runtime.h"
#include "tool/ClientTextSeam.h"
#include "tool/TimeTool.h"
#include "tool/WireNumbers.h"

namespace {

TeamMemberVOPtr firstWithKey(const std::vector<TeamMemberVOPtr>& side, const std::string& index2) {
    for (const auto& member : side)
        if (member && member->selfGeneral && coreOf(*member->selfGeneral).index2 == index2) return member;
    return nullptr;
}

// The member takes the place of the side's entry of its key, else it is
// appended.
void putByKey(std::vector<TeamMemberVOPtr>& side, TeamMemberVOPtr member) {
    // A member without selfGeneral has no key to compare, so it is appended each time, even if it
    // is already in the list.
    if (member->selfGeneral)
        for (auto& held : side)
            if (held && held->selfGeneral && coreOf(*held->selfGeneral).index2 == coreOf(*member->selfGeneral).index2) {
                held = std::move(member);
                return;
            }
    side.push_back(std::move(member));
}

void removeFrom(std::vector<TeamMemberVOPtr>& side, const TeamMemberVOPtr& member) {
    // Compares pointers, not keys: another object with the same index2 is not removed. Pass the
    // entry obtained from getMemberByIndex or from the list.
    auto it = std::find(side.begin(), side.end(), member);
    if (it != side.end()) side.erase(it);
}

std::string coloured(const std::string& text, const char* colour) {
    return std::string("<font color='") + colour + "'>" + text + "</font>";
}

int32_t deadline(int32_t seconds) { return WireNumbers::deadline(seconds, TeamMemberProxy::runClock()); }

int32_t left(int32_t deadline) {
    // With 10 seconds written at t = 5.25 the stored deadline is 15. Reading at once gives
    // ceil(9.75) = 10, at t = 14.5 it gives 1, and from t = 15 on it gives 0.
    const double seconds = std::ceil(deadline - TeamMemberProxy::runClock());
    return seconds > 0 ? int32_t(seconds) : 0;
}

}  // namespace

double TeamMemberProxy::runClock() { return double(rt::Runtime::get().getTimer()) / 1000.0; }

// A side holds one entry per key: an entry of a key the side holds takes
// that one's place.
void TeamMemberProxy::addMember(TeamMemberVOPtr member) {
    if (!member) return;
    // Set before the call below, because the move leaves this pointer empty.
    member->isEnmiter = false;
    putByKey(teamMemberList, std::move(member));
}

void TeamMemberProxy::addEnmiter(TeamMemberVOPtr member) {
    if (!member) return;
    member->isEnmiter = true;
    putByKey(enmiterMemberList, std::move(member));
}

void TeamMemberProxy::removeMember(const TeamMemberVOPtr& member) { removeFrom(teamMemberList, member); }

void TeamMemberProxy::removeEnmiter(const TeamMemberVOPtr& member) { removeFrom(enmiterMemberList, member); }

TeamMemberVOPtr TeamMemberProxy::getMemberByIndex(const std::string& index2) const {
    if (auto own = firstWithKey(teamMemberList, index2)) return own;
    return firstWithKey(enmiterMemberList, index2);
}

bool TeamMemberProxy::meIsLeader() const {
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the proxy or the player's record there is no key to look up, and the answer is
    // false.
    if (!generals || !generals->selfGeneral()) return false;
    auto me = getMemberByIndex(coreOf(*generals->selfGeneral()).index2);
    return me && me->isLeader;
}

bool TeamMemberProxy::isAllReady() const {
    return std::all_of(teamMemberList.begin(), teamMemberList.end(),
                       [](const TeamMemberVOPtr& m) { return !m || m->isReady || m->isLeader; });
}

void TeamMemberProxy::kick(const std::string& index2) const {
    sendRequest<PacketConst::COPY_TEAM_KIC>(index2, NAME);  // an empty key writes no bytes
}

std::vector<TeamMemberVOPtr> TeamMemberProxy::teamMemberListModel() const {
    auto copy = teamMemberList;
    // The comparison is true only for a leader against a non-leader, so two leaders count as
    // equal, as the sort requires. The stable sort then keeps the others in arrival order; null
    // entries count as non-leaders. The copy shares its member objects with the roster.
    std::stable_sort(copy.begin(), copy.end(), [](const TeamMemberVOPtr& a, const TeamMemberVOPtr& b) {
        return (a && a->isLeader) && !(b && b->isLeader);
    });
    return copy;
}

std::string TeamMemberProxy::myTeamStr() const {
    // Any selfTeam other than 1, including the unset 0, takes the label of side 2.
    return coloured(ClientText::get(selfTeam == 1 ? TEXT_SIDE_1 : TEXT_SIDE_2), OWN_COLOUR);
}

std::string TeamMemberProxy::enminerTeamStr() const {
    return coloured(ClientText::get(selfTeam == 1 ? TEXT_SIDE_2 : TEXT_SIDE_1), OTHER_COLOUR);
}

std::string TeamMemberProxy::getColorStrByTeam(const std::string& text, int32_t side) const {
    return coloured(text, side == selfTeam ? OWN_COLOUR : OTHER_COLOUR);
}

std::vector<std::string> TeamMemberProxy::teamName() const {
    // A name that has not arrived reads as an empty string, so the result has two entries in every
    // case.
    const auto at = [this](size_t i) { return i < armyTeamName.size() ? armyTeamName[i] : std::string(); };
    if (selfTeam == 1) return {at(0), at(1)};
    // armyTeamName starts with the own side's name, so it is swapped when the player is on side 2:
    // {"A", "B"} becomes {"B", "A"}.
    return {at(1), at(0)};
}

void TeamMemberProxy::setLastTime(int32_t seconds) { lastTime_ = deadline(seconds); }
int32_t TeamMemberProxy::lastTime() const { return left(lastTime_); }
void TeamMemberProxy::setUpdateTime(int32_t seconds) { updateTime_ = deadline(seconds); }
int32_t TeamMemberProxy::updateTime() const { return left(updateTime_); }

std::string TeamMemberProxy::getlastTimeStr() const { return TimeTool::getTimeStr3(lastTime(), true); }
std::string TeamMemberProxy::getUpdateTimeStr() const { return TimeTool::getTimeStr3(updateTime(), true); }
// waitStartTime already holds a deadline, so it goes straight to left; a plain number of seconds
// stored there would give a wrong countdown.
std::string TeamMemberProxy::getWaitStartTimeStr() const { return TimeTool::getTimeStr8(left(waitStartTime), true); }

std::string TeamMemberProxy::getWaitStartTimeStr1() const { return std::to_string(left(waitStartTime)); }

void TeamMemberProxy::uinit() {
    isMatch = gameStart = isEnd = false;
    fbType = resource1 = resource2 = maxResource = selfTeam = winTeam = 0;
    // The clock does not run below 0, so a deadline of 0 reads as no time left.
    lastTime_ = 0;
    armyTeamName.clear();
    teamMemberList.clear();
    enmiterMemberList.clear();
}

GAME_PROXY(TeamMemberProxy)

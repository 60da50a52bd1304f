/*
 * Maintains one list holding the nodes followed by an optional final award, and sends the
 * injection and purchase requests. award_ points to the same record as the list's last entry, and
 * finalAward's comparison of the two decides where the nodes end, so the edits here keep both in
 * step.
 */
#include "GameMvc/Proxy/potential/PotentialProxy.h"

#include <algorithm>
#include <utility>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"

PotentialTreeVoPtr PotentialProxy::finalAward() const {
    return award_ && !potentialList.empty() && potentialList.back() == award_ ? award_ : nullptr;
}

std::size_t PotentialProxy::nodeCount() const { return potentialList.size() - (finalAward() ? 1 : 0); }

PotentialTreeVoPtr PotentialProxy::node(int32_t slot) const {
    // With three nodes and an award, slot 3 is position 2 and slot 4 gives null.
    if (slot < 1 || std::size_t(slot) > nodeCount()) return nullptr;
    return potentialList[std::size_t(slot - 1)];
}

void PotentialProxy::addPotentialVO(PotentialTreeVoPtr record) {
    if (finalAward()) potentialList.insert(potentialList.end() - 1, std::move(record));
    else potentialList.push_back(std::move(record));
}

bool PotentialProxy::replaceVO(int32_t id, PotentialTreeVoPtr record) {
    const auto at = std::find_if(potentialList.begin(), potentialList.end(),
                                 [&](const PotentialTreeVoPtr& entry) { return entry && entry->id == id; });
    if (at == potentialList.end()) return false;
    // award_ must follow before record is moved away, or the new award would be counted as a node.
    if (*at == award_) award_ = record;
    *at = std::move(record);
    return true;
}

void PotentialProxy::setFinalAward(PotentialTreeVoPtr record) {
    if (finalAward()) potentialList.back() = record;
    else potentialList.push_back(record);
    award_ = std::move(record);
}

void PotentialProxy::setNodes(std::vector<PotentialTreeVoPtr> nodes) {
    potentialList = std::move(nodes);
    award_.reset();
}

void PotentialProxy::checkMoney(const PlayerVO& player) {
    // The flag is a snapshot: run this again after the votes or the entries change.
    for (const auto& entry : potentialList)
        if (entry) entry->moneyIsEnough = valuesOf(player).armyVotes >= entry->cost;
}

void PotentialProxy::study(int32_t index, int32_t value, int32_t type) {
    // The request takes type first, unlike the parameters; all three are int32_t, so a mix-up
    // would still compile.
    sendRequest<PacketConst::CAPACITY_OPEN>(CapacityOpenRequest{type, index, value}, NAME);
}

void PotentialProxy::award() { sendRequest<PacketConst::CAPACITY_AWARD>(NAME); }

GAME_PROXY(PotentialProxy)

/*
 * Keeps the rank ladder in descending id order and derives each rank's state from two inputs,
 * currentID and the player's exploit. initMilitaryRanks has to run first, since it loads the
 * ladder that the lookups and changeValue walk; after that, changeValue alone is enough when
 * exploit changes. The recruitable generals live inside the rank records, and the add and remove
 * methods edit those lists in place, so holders of the same shared records see the edits.
 */
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "view/militaryRank/MilitaryRankSeam.h"
#include "xmlUtils/MilitaryRankUtild.h"

void MilitaryRankProxy::buildLadder() {
    ranks_ = MilitaryRankUtild::getMilitaryRanks();
    // The descending order matters beyond display: changeValue takes the next list position as the
    // rank below.
    std::stable_sort(ranks_.begin(), ranks_.end(),
                     [](const MilitaryRankVOPtr& a, const MilitaryRankVOPtr& b) { return a->id > b->id; });
    MilitaryRankVO::MAX = uint32_t(ranks_.size());
    built_ = true;
}

void MilitaryRankProxy::initMilitaryRanks(uint32_t rankId) {
    if (!built_) buildLadder();
    // Set before changeValue, which reads it to decide every state.
    currentID = rankId;
    changeValue();
}

uint32_t MilitaryRankProxy::playerExploit() {
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals || !generals->selfGeneral()) return 0;
    // A negative exploit is raised to 0 before the cast; -1 would otherwise turn into 4294967295
    // and fill every progress bar.
    return uint32_t(std::max(coreOf(*generals->selfGeneral()).exploit, 0));
}

void MilitaryRankProxy::changeValue() {
    const uint32_t exploit = playerExploit();
    // The position of the current rank is found below; it stays 0 before
    // the first rank and at the top.
    currentIndex_ = 0;
    for (size_t i = 0; i < ranks_.size(); ++i) {
        MilitaryRankVO& rank = *ranks_[i];
        rank.scale = 0;
        // With currentID 3 and ids 5 to 1, ranks 3, 2 and 1 are OPEN, 4 is CURRENT and 5 is LOCK.
        // With currentID 0 no rank becomes CURRENT.
        if (rank.id <= currentID) {
            rank.state = MilitaryRankVO::OPEN;
        } else if (rank.id == currentID + 1 && currentID != 0) {
            rank.state = MilitaryRankVO::CURRENT;
            // The rank below is the next list position; the lowest rank has
            // none and counts from 0.
            const double below = i + 1 < ranks_.size() ? double(ranks_[i + 1]->exploit) : 0.0;
            const double span = double(rank.exploit) - below;
            // Progress runs between two thresholds: from 1000 to 3000, an exploit of 1500 gives
            // 500 / 2000 = 0.25. A span of 0 or less counts as complete, which also avoids
            // dividing by zero.
            const double scale = span > 0 ? (double(exploit) - below) / span : 1.0;
            rank.scale = std::clamp(scale, 0.0, 1.0);
            // The CURRENT rank is the one being worked towards, so the rank held lies one position
            // further down: with ids 5 to 1 and currentID 3, i is 1 and the index becomes 2.
            currentIndex_ = uint32_t(std::min(i + 1, ranks_.size() - 1));
        } else {
            rank.state = MilitaryRankVO::LOCK;
        }
        rank.selfExploit = exploit;
    }
    if (currentID == ranks_.size()) currentIndex_ = 0;
}

MilitaryRankVOPtr MilitaryRankProxy::getMilitaryById(uint32_t id) const {
    for (const auto& rank : ranks_)
        if (rank->id == id) return rank;
    return nullptr;
}

GeneralVOPtr MilitaryRankProxy::getMilitaryGeneral(int32_t generalId) const {
    for (const auto& rank : ranks_)
        for (const auto& general : rank->generals)
            if (general && coreOf(*general).id == generalId) return general;
    return nullptr;
}

bool MilitaryRankProxy::removeMilitaryGeneral(int32_t generalId) {
    for (const auto& rank : ranks_) {
        auto& list = rank->generals;
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const GeneralVOPtr& g) { return g && coreOf(*g).id == generalId; });
        if (at == list.end()) continue;
        list.erase(at);
        return true;
    }
    return false;
}

bool MilitaryRankProxy::addMilitaryGeneral(const GeneralVOPtr& general) {
    if (!general) return false;
    auto rank = getMilitaryById(uint32_t(coreOf(*general).militaryId));
    if (!rank) return false;
    // A general already in this rank is swapped in place before the limit is looked at, so a full
    // rank still accepts updates.
    for (auto& held : rank->generals)
        if (held && coreOf(*held).id == coreOf(*general).id) {
            held = general;
            return true;
        }
    removeMilitaryGeneral(coreOf(*general).id);  // one record per general
    if (rank->generals.size() >= generalLimit.unsignedValue()) {
        fullNotice_.passed(generalLimit, "MilitaryRankProxy: rank " + std::to_string(rank->id) +
                                             " holds its most recruitable generals; the new one is left out");
        return false;
    }
    // Ends the current run of overflow, so a later one is reported again.
    fullNotice_.reset();
    rank->generals.push_back(general);
    return true;
}

uint32_t militaryrank::currentRank() {
    auto ranks = rt::find<MilitaryRankProxy>();
    return ranks ? ranks->currentID : 0;
}

bool militaryrank::talentFeatureOpen() { return TaskGuideProxy::rowOpen(GameConst::OPEN_LV_TALENT); }

GAME_PROXY(MilitaryRankProxy)

GAME_CLASS_RESET(MilitaryRankVO, Game) { MilitaryRankVO::MAX = 0; }

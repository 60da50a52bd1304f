#pragma once
// The military rank ladder ("MilitaryRankProxy"): every rank of
// "config/militaryrank.txt", highest first, with its state worked out from
// the player's rank (currentID) and exploit, and the generals each rank
// lets the player recruit. The rank packets (ops 469, 470, 471, 29461)
// fill it; the rank board, the recruit reply and the player-value update
// read it.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/MilitaryRankVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class MilitaryRankProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MilitaryRankProxy";
    // The most recruitable generals one rank keeps; the rest of a push is
    // read and left out.
    static inline rt::Limit generalLimit{"rank.maxGenerals", 32};

    explicit MilitaryRankProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Builds and sorts the ladder on the first call, sets currentID and
    // works the states out.
    void initMilitaryRanks(uint32_t rankId);
    // Every rank's state, scale and selfExploit from currentID and the
    // player's exploit; currentIndex with them. Nothing before the ladder.
    void changeValue();
    // The player's exploit (0 without the generals' state).
    static uint32_t playerExploit();

    uint32_t currentID = 0;
    uint32_t currentIndex() const { return currentIndex_; }
    // A new list over the ladder, highest rank first.
    std::vector<MilitaryRankVOPtr> militaryRanks() const { return ranks_; }
    MilitaryRankVOPtr getMilitaryById(uint32_t id) const;
    // The recruitable general of that id in any rank, or null.
    GeneralVOPtr getMilitaryGeneral(int32_t generalId) const;
    // Takes the general off the first rank list holding it; false when none.
    bool removeMilitaryGeneral(int32_t generalId);
    // Appends the general to the rank of its militaryId (within the limit);
    // false when there is no such rank or it is full. A general of an id a
    // rank holds takes that one's place (and leaves another rank's list).
    bool addMilitaryGeneral(const GeneralVOPtr& general);

private:
    void buildLadder();

    std::vector<MilitaryRankVOPtr> ranks_;
    bool built_ = false;
    uint32_t currentIndex_ = 0;
    rt::LimitNotice fullNotice_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A step of the energy transform ("config/energytransform.txt"): one
// technology at one level; the row of level -1 is the technology's final
// award entry (its level reads as 4294967295). The technology packets add
// the cost and progress.
class TechnologyVO {
public:
    uint32_t level = 0;
    uint32_t id = 0;
    std::string name;
    std::string desc;
    uint32_t maxProgress = 0;  // progress that finishes the level
    int32_t gateID = 0;        // the technology opens once this gate is passed
    int32_t isShow = 0;
    std::vector<std::string> addPoint;
    // From the technology packets, and derived from them and the player.
    uint32_t cost = 0;  // army votes of one study
    uint32_t currentProgress = 0;
    bool isOpen = false;         // its gate has been passed
    bool isMax = false;          // currentProgress reached maxProgress
    bool moneyIsEnough = false;  // the player's army votes reach cost

    // The final award's entry (the row of level -1).
    bool isFinalAward() const { return level == FINAL_AWARD_LEVEL; }
    static constexpr uint32_t FINAL_AWARD_LEVEL = 0xFFFFFFFFu;
};

using TechnologyVOPtr = std::shared_ptr<TechnologyVO>;

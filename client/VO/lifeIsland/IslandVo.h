#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GeneralVO;

// A life island ("config/lifeisland.txt"); the island packets add its
// holder and state.
class IslandVo {
public:
    int32_t id = 0;
    int32_t exploit = 0;  // exploit the island yields
    std::string name;
    std::string desc;                // converted
    std::string tip;                 // converted
    std::vector<std::string> talks;  // converted lines
    int32_t x = 0, y = 0;            // not used
    // 0 locked, 1 current, 2 passed: set from the current island's id.
    int32_t state = 0;
    // The occupant (islands above 12): a general of the occupant's template
    // with the occupant's name; null while nobody holds the island.
    std::shared_ptr<GeneralVO> player;
};

using IslandVoPtr = std::shared_ptr<IslandVo>;

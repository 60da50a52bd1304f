#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GeneralVO;
class PlayerVO;

// What recruiting a general takes, and whether it is recruited.
struct GeneralRecruit {
    std::vector<std::vector<std::string>> recruitNeeds;  // each [type, count]
    int32_t recruitType = 0;
    bool hasRecruit = true;
    bool isRecruit = false;
};

GeneralRecruit& recruitOf(GeneralVO& general);
const GeneralRecruit& recruitOf(const GeneralVO& general);
GeneralRecruit& recruitOf(PlayerVO& player);
const GeneralRecruit& recruitOf(const PlayerVO& player);

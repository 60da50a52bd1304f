#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GeneralVO;
class PlayerVO;

// Who a figure is: its keys, template, name, level and rank. Most files that
// show or look up generals read these and nothing else.
struct GeneralCore {
    std::string index;   // role key of the city scene
    std::string index2;  // role key of teams, rooms, arenas, fights
    int32_t createId = 0;
    int32_t xmlId = 0;
    std::string name;
    int32_t id = 0;
    uint32_t lv = 0;
    std::string armyGroup;
    uint32_t currentExp = 0;
    uint32_t maxExp = 0;
    int32_t currentJl = 0;
    int32_t maxJl = 0;
    int32_t exploit = 0;
    int32_t vipLevel = 0;
    bool isGM = false;
    bool isCrossfire = false;
    std::string serverName;
    bool isPlayer = false;
    std::vector<std::string> titles;
    int32_t gtype = 0;  // 0 general, 1 scene NPC
    int32_t militaryId = 0;
    int32_t sex = 0;
};

GeneralCore& coreOf(GeneralVO& general);
const GeneralCore& coreOf(const GeneralVO& general);
GeneralCore& coreOf(PlayerVO& player);
const GeneralCore& coreOf(const PlayerVO& player);

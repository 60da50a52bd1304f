#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// The six values a zippo adds, as a player's lighter reports them whole.
struct ZippoStats {
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0, hp = 0;
};

// A zippo level (the id is the level); its values (ZippoStats) are read
// as its own.
class ZippoVO : public ZippoStats {
public:
    int32_t id = 0;
    std::string name;
    int32_t img = 0;
    uint32_t quality = 0;
    int32_t totalPoint = 0;
    int32_t blockTime = 0;
    std::string lvUpDesc;
    uint32_t maxLuckNum = 0;
    std::vector<std::string> tipArr;
    std::vector<uint32_t> skillArr;
    ItemVoPtr item;             // the upgrade item with maxStack = the amount needed; null when none
    double currentLuckNum = 0;  // luck in percent (the wire's hundredths / 100); the current level only
};

// A fire source of the zippo board.
class ZippoSourceVO {
public:
    int32_t id = 0;
    std::string name;
    uint32_t lv = 0;
    uint32_t costType = 0;  // the currency costValue is paid in
    uint32_t costValue = 0;
    std::string desc;  // converted
    std::string descValue;
};

using ZippoVOPtr = std::shared_ptr<ZippoVO>;
using ZippoSourceVOPtr = std::shared_ptr<ZippoSourceVO>;

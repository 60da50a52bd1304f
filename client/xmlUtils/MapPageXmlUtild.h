#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// The page table of the gate map "config/mappage.txt": one row per page of
// an area, keyed by id (the area number) and page. No lookup sends a notice.
class MapPageXmlUtild {
public:
    // The page's name, or "没有找到名字".
    static std::string getMapPageName(int32_t area, int32_t page);
    // The page's reward items ("id:count" entries); empty without a row.
    static std::vector<ItemVoPtr> getMapPageReward(int32_t area, int32_t page);
    // How many pages the area has (rows whose id is the area).
    static uint32_t getMaxPageByArea(int32_t area);
    // The page's picture number, or 1.
    static int32_t getMapPageImg(int32_t area, int32_t page);
    // The page's description, or "没有找到描述".
    static std::string getMapPageDesc(int32_t area, int32_t page);
};

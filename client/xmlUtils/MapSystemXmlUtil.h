#pragma once

#include <cstdint>
#include <vector>

#include "VO/MapSystemVo.h"
#include "tool/TxtDataToArray.h"

// The feature-unlock markers of the gate map "config/mapsystemcfg.txt". No
// lookup sends a notice.
class MapSystemXmlUtil {
public:
    // The marker of that id, or null.
    static MapSystemVoPtr getSystemById(int32_t id);
    // One marker per row, in file order.
    static std::vector<MapSystemVoPtr> getAllSystem();
    // The markers of one page (chapter) of an area, in file order.
    static std::vector<MapSystemVoPtr> getAreaChapterSystem(int32_t area, int32_t chapter);
    // The marker of a row; null for no row.
    static MapSystemVoPtr read(const TxtRow& row);
};

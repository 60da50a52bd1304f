#pragma once

#include <cstdint>

#include "tool/TxtDataToArray.h"

// The worship choices of the corps statue "config/corpsadorecfg.txt"
// (columns read by the worship board: cost, value and tip).
class CorpsAdoreCfgUtild {
public:
    // The raw row of that id (valid for the run), or no row.
    static TxtRow getDataById(int32_t id);
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "VO/zippo/ZippoVO.h"

// The zippo levels "config/zippo.txt" (the id is the level, 1 to the row
// count) and the fire sources "config/zipposource.txt".
class ZippoUtild {
public:
    // The zippo level of that id, or null with the miss notice.
    static ZippoVOPtr getZippoByID(int32_t id);
    // The number of zippo levels.
    static size_t getAllZippoLength();
    // The level's name; "" with the miss notice.
    static std::string getNameById(int32_t id);
    // The level's fight effect; 0 when the level is missing.
    static int32_t getZippoFightEffectID(int32_t id);

    // The fire source of that id, or null with the miss notice.
    static ZippoSourceVOPtr getZippoSourceByID(int32_t id);
    // Every fire source, in file order.
    static std::vector<ZippoSourceVOPtr> getAllZippoSource();
};

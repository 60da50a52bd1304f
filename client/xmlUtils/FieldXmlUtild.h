#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VO/FieldVO.h"

// The gate table "config/mapgatecfg.txt": one row per gate (field map). A
// hero gate (diffcult 5) is a row of its own whose fatherNote is the id of
// its normal gate. Every call builds new records that the caller owns.
class FieldXmlUtild {
public:
    // The gate of that id, or null (with the miss notice "…的野外").
    static FieldVOPtr createFieldById(uint32_t id);
    // The first gate whose fatherNote reads as that id, that is the hero
    // version of gate `id`; null (with the miss notice) when none.
    static FieldVOPtr createFieldByFatherID(uint32_t id);
    // The normal gates (diffcult not 5) of one page of an area, in file order.
    static std::vector<FieldVOPtr> createPage(int32_t area, int32_t page);
    // The normal gates of every page of an area, in file order.
    static std::vector<FieldVOPtr> createAreaById(int32_t area);

    // The gate's name, area and page; "" or 0 after the miss notice.
    static std::string getNoteNameById(uint32_t id);
    static int32_t getNoteAreaById(uint32_t id);
    static int32_t getNotePageById(uint32_t id);
    // (area, page) of the gate, or nothing (no notice).
    static std::optional<std::pair<int32_t, int32_t>> getAreaAndPageById(uint32_t id);
};

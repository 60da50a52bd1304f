#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VO/GeneralVOPtr.h"

// The scene NPC table "config/sencenpccfg.txt". One NPC id may stand on
// several rows, one per scene (cityId: the city, field or room showing it).
// A lookup prefers the rows of the asked scene (scene 0: rows whose cityId
// is empty or 0) and otherwise falls back to all rows of the id.
class SenceNpcXmlUtild {
public:
    // A new NPC record (gtype 1) with its menu entries, built only when
    // exactly one row remains: none sends "…的NPC", two or more
    // "配置文件id为…的NPC标志编号错误"; both give null. An id of 0 or below
    // gives null without a notice.
    static GeneralVOPtr createNpcById(int32_t id, int32_t cityId = 0);
    // The name of the first remaining row; "" for an id of 0 or below;
    // nothing (with the miss notice) when the id has no row.
    static std::optional<std::string> getNpcName(int32_t id, int32_t cityId = 0);
    // The task board's portrait frame: the position of the first row's bIcon
    // in 3, 10, 7 plus 1; 0 for another bIcon; -1 when the id has no row.
    static int32_t getNpcImgId(int32_t id);
};

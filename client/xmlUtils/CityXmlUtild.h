#pragma once

#include <cstdint>
#include <vector>

#include "VO/CityVO.h"

// The city table "config/citycfg.txt". Every call builds new records.
class CityXmlUtild {
public:
    // The city of that id (the record's id is the argument), or null with the
    // miss notice "…的场景".
    static CityVOPtr createCityById(int32_t id);
    // One city per row, in file order, each as createCityById gives it.
    static std::vector<CityVOPtr> getAllCity();
    // The first city whose npc list holds the NPC, or null (no notice).
    static CityVOPtr getCityByNpcId(int32_t npcId);
    // The first city of that world-map area, or null with the miss notice
    // naming the area.
    static CityVOPtr getCityByArea(int32_t area);
};

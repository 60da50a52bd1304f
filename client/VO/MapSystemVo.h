#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A feature-unlock marker of the gate map ("config/mapsystemcfg.txt").
class MapSystemVo {
public:
    int32_t id = 0;
    int32_t area = 0;
    int32_t chapter = 0;  // the page of the gate map
    std::string name;     // converted
    int32_t sPic = 0;     // picture of the feature-open board
    int32_t iPic = 0;     // icon on the map
    int32_t px = 0, py = 0;
    int32_t nGate = 0;     // passing this gate opens the feature
    std::string tip;       // converted
    std::string talk;      // converted
    bool isShow = false;   // may be shown as the next feature
    std::string needDesc;  // converted
    bool simple = false;
};

using MapSystemVoPtr = std::shared_ptr<MapSystemVo>;

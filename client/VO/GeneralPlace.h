#pragma once

#include <cstdint>
#include <limits>
#include <string>

class GeneralVO;
class PlayerVO;

// Where a figure stands in a scene, a team or a room, and how it shows there.
struct GeneralPlace {
    int32_t textY = 0;
    double x = 0, y = 0;
    // The walk target while the figure walks a path (written by its actor);
    // NaN when it walks none.
    double tx = std::numeric_limits<double>::quiet_NaN(), ty = std::numeric_limits<double>::quiet_NaN();
    double scaleX = 0;
    bool visible = true;
    bool mouseEnabled = true;
    bool isGlow = true;
    double right = std::numeric_limits<double>::quiet_NaN();
    double bottom = std::numeric_limits<double>::quiet_NaN();
    int32_t indexOrder = 0;
    int32_t groupID = 0;
    int32_t groupIndex = 0;
    uint32_t seatID = 0;
    std::string dir;
    int32_t teamIndex = 0;
};

GeneralPlace& placeOf(GeneralVO& general);
const GeneralPlace& placeOf(const GeneralVO& general);
GeneralPlace& placeOf(PlayerVO& player);
const GeneralPlace& placeOf(const PlayerVO& player);

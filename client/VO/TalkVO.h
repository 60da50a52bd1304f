#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One line of the dialogue box: the cut-scene lines and the Morvane speaker.
class TalkVO {
public:
    std::string talk;      // converted
    std::string name;      // speaker; empty: the player
    std::string align;     // side of the portrait
    int32_t roleImg = -1;  // 0 or above shows a portrait (0 the player's own)
    int32_t xScale = 1;    // horizontal scale of the portrait
    std::string select;    // answers separated by "|"; non-empty makes the box wait
};

using TalkVOPtr = std::shared_ptr<TalkVO>;

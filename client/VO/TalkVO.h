#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The body of "SHOW_TALK": the lines the dialogue box shows one after
// another and what to call when they are done. sType is the kind of a
// single line (3: a talk inside a fight, whose skip also calls back).
struct TalkRequest {
    std::vector<TalkVOPtr> talkkArr;
    std::function<void()> callBackFun;
    int32_t sType = 0;
};

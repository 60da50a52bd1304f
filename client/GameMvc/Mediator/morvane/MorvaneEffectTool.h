#pragma once
// The reward display of the dialogue event: the library "morvaneSwf" is
// loaded behind the load bar (client text 7100), then a transparent
// 800 x 480 layer that swallows every tap goes onto the interActive layer,
// holding one MorvaneAwardComponent per entry of the effect's row, stacked
// from the top with 20 px between them and centred on the stage. After
// 3000 ms the layer goes and the continuation runs. An effect outside 1 to
// 3, or a library that does not load, runs the continuation at once.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class MorvaneEffectTool {
public:
    static constexpr double SHOW_MS = 3000, GAP = 20, LAYER_W = 800, LAYER_H = 480;
    static constexpr uint32_t LOAD_TEXT = 100;
    static constexpr const char* LAYER_NAME = "MorvaneEffectLayer";

    // The counters (icon kind, amount) of effect 1 to 3; none for another.
    static std::vector<std::pair<int32_t, int32_t>> counters(int32_t effect);
    static void showEffect(int32_t effect, std::function<void()> then);
};

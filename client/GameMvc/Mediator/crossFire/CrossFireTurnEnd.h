#pragma once
// The cross-fire turn end over the screen: the clip "CrossFireTurnEndEffect"
// of "crossfireSwf" plays once at 10 frames a second in the effect layer,
// centred across the stage at y 150; from its second frame it carries the
// turns survived in the glyph strip "CrossFireArtText" (cells 24 x 47,
// spacing -2, "0123456789") at (-175, -20); at its last frame the number
// and the clip go. Without the library nothing plays (one line). A new turn
// end replaces one still playing.
#include <cstdint>
#include <memory>

namespace rt {
class ClipPlayer;
}

class CrossFireTurnEnd {
public:
    static constexpr const char* LIBRARY = "crossfireSwf";
    static constexpr const char* CLIP = "CrossFireTurnEndEffect";
    static constexpr const char* DIGITS = "CrossFireArtText";
    static constexpr const char* NAME = "crossFireTurnEnd";
    static constexpr int FPS = 10, DIGIT_W = 24, DIGIT_H = 47, DIGIT_SPACING = -2;
    static constexpr double Y = 150, NUMBER_X = -175, NUMBER_Y = -20;

    static void play(int32_t passTurn);
    // The clip on screen, for its callers and tests (null when none).
    static std::shared_ptr<rt::ClipPlayer> playing();
};

#pragma once
// Bodies of the notifications the tutorial's step types send to other
// features: "SHOW_SCREEN_MOVIE_FONT" (the movie layer's full-screen text).
#include <cstdint>
#include <string>

// Without its optional values the text sits in the top style, stays until
// "HIDE_SCREEN_MOVIE_FONT" and draws no backdrop.
struct ScreenMovieFont {
    std::string body;                    // the text, HTML
    int32_t showType = 0;                // 0: at once, 1: typed out
    uint32_t fontColor = 0xFFFFFF;       // 0xRRGGBB
    std::string position = "top";        // "top", "center", anything else the bottom style
    int32_t delay = -1;                  // ms the text stays; below 0 until hidden
    int32_t hideType = 0;                // 0: removed at once, 1: faded out
    bool isMask = false;                 // draw the backdrop
    uint32_t backgroudColor = 0xFFFFFF;  // ARGB of the backdrop (this one is clear)
};

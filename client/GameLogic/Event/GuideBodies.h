#pragma once
// Bodies of the notifications the tutorial's step types send to other
// features: "SHOW_SCREEN_MOVIE_FONT" (the movie layer's typed top text).
#include <cstdint>
#include <string>

struct ScreenMovieFont {
    std::string body;        // the text, HTML
    int32_t showType = 1;    // 1: typed out
    uint32_t fontColor = 0;  // 0xRRGGBB
};

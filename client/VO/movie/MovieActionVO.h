#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One step of a scripted movie ("config/movieactioncfg.xml"). The movie
// reader sets every field a step's attributes give; the text-step fields
// (fontColor to backgroudColor) keep these defaults on other steps.
class MovieActionVO {
public:
    std::string type;  // empty: the step does nothing
    std::string talk;
    std::string align;  // "center": the narration box; else the side of the dialogue box
    std::string lable;  // animation label of a "frame" step
    std::string url;    // music of a "music" step
    std::string position = "center";
    int32_t index = 0;  // the acting role
    int32_t posX = 0, posY = 0;
    int32_t repeat = 1;
    int32_t frameRate = 12;
    int32_t target = -1;  // role whose place a move goes to
    int32_t delay = 0;    // milliseconds of a "timer" step; how long a text stays
    int32_t fontColor = 16777215;
    int32_t showType = 0;
    int32_t hideType = 0;
    double sacle = 1;                       // horizontal scale of the role when the step ends
    double tweenScale = 1;                  // size at the end of a move
    uint32_t backgroudColor = 4278190080u;  // opaque black, alpha in the high byte
    bool next = false;
    bool auto_ = false;  // "auto": go on when the step is over
    bool click = false;
    bool action = true;  // false: a move jumps
    bool movie = true;
    bool visible = true;
    bool isMask = true;
};

using MovieActionVOPtr = std::shared_ptr<MovieActionVO>;

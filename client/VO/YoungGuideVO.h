#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One step of the tutorial. The script reader ("config/youngguidecfg.xml")
// sets every field, with the defaults of absent attributes; a step built in
// code starts empty, false and 0.
class YoungGuideVO {
public:
    std::string target;  // member paths from the mediator, separated by ","
    std::string mediator;
    std::string desc;  // converted
    std::string dir;
    std::string index;
    std::string url;
    std::string talk;  // converted
    std::string name;
    std::string align;
    std::string select;  // converted
    std::string frameLabel;
    std::vector<std::string> taskID;
    int32_t type = 0;
    int32_t offsetX = 0, offsetY = 0;
    int32_t backStep = 0;
    int32_t quality = 0;
    int32_t textY = 0;
    int32_t x = 0, y = 0;
    int32_t delay = 0;
    int32_t movieID = 0;
    int32_t xScale = 0;
    int32_t frameRate = 0;
    int32_t repeat = 0;
    int32_t priority = 0;
    int32_t openIndex = 0;
    uint32_t roleImg = 0;
    uint32_t funID = 0;
    uint32_t npcID = 0;
    uint32_t noteID = 0;
    uint32_t picID = 0;
    bool isFlick = false;
    bool isSave = false;
    bool isMask = false;
    bool next = false;
    bool isGlow = false;
    bool click = false;
    bool visible = false;
    bool now = false;
    bool autoScale = false;
    bool auto_ = false;  // "auto": the step ends by itself
};

using YoungGuideVOPtr = std::shared_ptr<YoungGuideVO>;

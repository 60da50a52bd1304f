#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One step of the tutorial ("config/youngguidecfg.xml"); the step driver
// plays it, the dialogue box shows its talk line.
class YoungGuideVO {
public:
    std::string target;  // member paths from the mediator, separated by ","
    std::string mediator;
    std::string desc;  // converted
    std::string dir = "down";
    std::string index;
    std::string url;
    std::string talk;  // converted
    std::string name;
    std::string align = "r";
    std::string select;  // converted
    std::string frameLabel;
    std::vector<std::string> taskID;
    int32_t type = 0;
    int32_t offsetX = 0, offsetY = 0;
    int32_t backStep = 0;
    int32_t quality = 1;
    int32_t textY = 0;
    int32_t x = 0, y = 0;
    int32_t delay = 0;
    int32_t movieID = -1;
    int32_t xScale = 1;
    int32_t frameRate = 12;
    int32_t repeat = 1;
    int32_t priority = 0;
    int32_t openIndex = 0;
    uint32_t roleImg = 0;
    uint32_t funID = 0;
    uint32_t npcID = 0;
    uint32_t noteID = 0;
    uint32_t picID = 0;
    bool isFlick = true;
    bool isSave = false;
    bool isMask = false;
    bool next = false;
    bool isGlow = true;
    bool click = true;
    bool visible = true;
    bool now = false;
    bool autoScale = false;
    bool auto_ = false;  // "auto": the step ends by itself
};

using YoungGuideVOPtr = std::shared_ptr<YoungGuideVO>;

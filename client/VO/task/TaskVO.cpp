#include "VO/task/TaskVO.h"

void TaskVO::setQuality(int32_t quality) {
    quality_ = quality;
    colorName_ = "<font color='#" + qualityColourText(quality) + "'>" + name + "</font>";
}

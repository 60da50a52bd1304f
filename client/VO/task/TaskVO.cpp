#include "VO/task/TaskVO.h"

void TaskVO::setQuality(int32_t quality) {
    quality_ = quality;
    colorName_ = "<font color='#" + qualityColourText(quality) + "'>" + name + "</font>";
}

int32_t TaskVO::mState() const { return state == TASK_NEW || state == TASK_FAILD ? TASK_PROGRESS : state; }

int32_t TaskVO::sortNum() const {
    int32_t rank = 99;
    switch (state) {
    case TASK_COMPLETE: rank = 0; break;
    case TASK_CAN_ACCEPT: rank = 1; break;
    case TASK_NEW: rank = 2; break;
    case TASK_PROGRESS: rank = 3; break;
    case TASK_FAILD: rank = 4; break;
    default: break;
    }
    return rank * 128 + type * 32 + type2;
}

std::string TaskVO::loopStr() const {
    if (maxLoop <= 0) return "";
    return "<font color='#00dde5'>(" + std::to_string(curLoop) + "/" + std::to_string(maxLoop) + ")</font>";
}

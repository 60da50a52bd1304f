/*
 * Derives what task lists and dialogs show from a task's raw fields: coloured name, heading, loop
 * counter and sort key. The coloured name is stored, while the others are worked out on each call.
 */
#include "VO/task/TaskVO.h"

#include "GameLogic/GameConst/GameConst.h"
#include "VO/CataloguesSeam.h"
#include "tool/ClientTextSeam.h"

void TaskVO::setQuality(int32_t quality) {
    quality_ = quality;
    // The range check comes before the colour lookup, so qualities outside the table never reach
    // it.
    const bool coloured = quality >= 1 && quality <= int32_t(GameConst::QUALITY_COLORS.size());
    // Set the name first: a later change of it does not show here until setQuality runs again.
    colorName_ = coloured ? "<font color='#" + qualityColourText(quality) + "'>" + name + "</font>" : name;
}

int32_t TaskVO::getMState(int32_t state) { return state == TASK_NEW || state == TASK_FAILD ? TASK_PROGRESS : state; }

std::string TaskVO::startNpcName() const { return startNpc > 0 ? Catalogues::npcName(startNpc) : ""; }

std::string TaskVO::endNpcName() const { return endNpc > 0 ? Catalogues::npcName(endNpc) : ""; }

std::string TaskVO::title() const {
    std::string t = "<font color='#e77f0e'>[" + typeStr + "]</font>";
    t += type == 5 || type == 7 ? colorName_ : name + loopStr();
    if (state == TASK_COMPLETE) t += "<font color='#2fba18'>(" + ClientText::get(457) + ")</font>";
    return t;
}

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
    // Under way (rank 3) with type 2 and type2 5 gives 384 + 64 + 5 = 453.
    return rank * 128 + type * 32 + type2;
}

std::string TaskVO::loopStr() const {
    // Without a loop limit the result is empty, so title can append it unconditionally.
    if (maxLoop <= 0) return "";
    return "<font color='#00dde5'>(" + std::to_string(curLoop) + "/" + std::to_string(maxLoop) + ")</font>";
}

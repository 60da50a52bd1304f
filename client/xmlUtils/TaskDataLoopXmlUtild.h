#pragma once

#include <cstdint>

#include "VO/task/TaskVO.h"

// The reward table of loop tasks "config/looptaskdatacfg.txt".
class TaskDataLoopXmlUtild {
public:
    // Overwrites the task's amounts (rExp … rGift, rPersonalFortune from
    // personalFortune, dcGold) and replaces its awards (reward + 1 to 4) from
    // the loop reward row; rHonor, bossHeadID and the rest stay. Returns the
    // same task; after the miss notice "…的环任务奖励" it is unchanged.
    static TaskVOPtr getLoopTaskAwardById(int32_t id, TaskVOPtr task);
};

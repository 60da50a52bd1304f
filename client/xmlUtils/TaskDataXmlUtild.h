#pragma once

#include <cstdint>

#include "VO/task/TaskVO.h"

// The quest table "config/taskdatacfg.txt": every task that NPCs give, with
// up to six targets (columns tT, tD, tP, tS + n) and up to four item rewards
// (rd + n: item id, count, time-limit flag).
class TaskDataXmlUtild {
public:
    // A new task of that id, or null with the miss notice "…的任务".
    static TaskVOPtr getTaskById(int32_t id);
};

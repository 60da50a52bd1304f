#pragma once

#include <cstdint>

#include "VO/task/TaskVO.h"

// Corps tasks: the task table "config/armygrouptaskdatacfg.txt" (one row
// per task id and quality) and the quality price table
// "config/taskupgradequalitycfg.txt" (type 1 corps tasks, 2 assassination
// tasks; id the current quality; moeny the price of one step up).
class TaskAramGroupDataXmlUtild {
public:
    // The price discount in ten-thousandths; 0 until the activity list packet
    // sets it.
    static inline uint32_t discount = 0;

    // A new corps task (type 5, one target of kind 5) from the last row with
    // that id and quality, or null with the miss notice "…的任务".
    static TaskVOPtr getTaskByIdAndQ(int32_t id, int32_t quality);
    // Overwrites the task's name, quality, order, amounts, shell and awards
    // from the last matching row; after the miss notice it is unchanged.
    static void replaceTaskVoInfo(TaskVO& task, int32_t id, int32_t quality);
    // The price of raising that quality by one step; 0 without a row.
    static int32_t getMoney(int32_t type, int32_t quality);
};

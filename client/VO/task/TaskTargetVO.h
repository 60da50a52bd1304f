#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One target of a task. The task tables give everything but count, which
// the task packets report.
class TaskTargetVO {
public:
    int32_t taskId = 0;
    std::string name;        // converted
    int32_t type = 0;        // target kind; corps targets are kind 5
    int32_t count = 0;       // progress reported by the server
    int32_t maxCount = 0;    // progress needed
    int32_t searchType = 0;  // what task tracing walks to: 0 none, 1 NPC, 2 gate, 3 room, 4 board
    int32_t searchId = 0;
    int32_t searchGateType = 0;  // mode of the gate for trace kind 2
};

using TaskTargetVOPtr = std::shared_ptr<TaskTargetVO>;

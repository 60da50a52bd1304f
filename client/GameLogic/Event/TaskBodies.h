#pragma once
// Bodies of the task notifications (EventConst.tsv declares them).
#include <cstdint>

class SendPacket;

// "TASK_SEARCH_FOR_START": where a task trace goes. type is the trace kind
// (1 an NPC, 2 a gate, 3 an assassination room, 4 a board), id the NPC,
// gate, room or board, taskId the task (0 for none), gateType the gate's
// face (normal or hero).
struct TaskSearchBody {
    int32_t type = 0;
    int32_t id = 0;
    int32_t taskId = 0;
    int32_t gateType = 0;
    bool operator==(const TaskSearchBody&) const = default;
};

// "DIRECT_COMPLETE_TASK": finish a task at once for its price in gold.
struct DirectCompleteBody {
    int32_t taskId = 0;
    int32_t price = 0;
};

// "TASK_CORPS_CHANGE_S" and "TASK_UPGRADE_QUITY": a corps task action
// (kind 2 hand in, 4 raise the quality) on the task of that id.
struct TaskKindBody {
    int32_t kind = 0;
    int32_t taskId = 0;
    bool operator==(const TaskKindBody&) const = default;
};
// Its op: byte kind, int task (RequestBodies.cpp).
void write(SendPacket& p, const TaskKindBody& body);

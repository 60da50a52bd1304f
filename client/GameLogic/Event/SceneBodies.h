#pragma once
// Bodies of the scene notifications that scene views send to the boards of
// other features: "INIT_TASK_NPC_BOARD" (the task dialog of an NPC opened
// at one of its tasks). The names declare these types (EventConst.tsv).
#include <cstdint>
#include <memory>

#include "rt/display/Geometry.h"

class GeneralVO;
class TaskVO;

// The NPC's record and the task the dialog opens at.
struct NpcTaskBoardBody {
    std::shared_ptr<GeneralVO> npc;
    std::shared_ptr<TaskVO> task;
};

// A walk report of the own role in a room: the target and the start in
// server units (room pixels / 0.74, not cut yet) and the facing (1 right,
// -1 left), which the requests leave out.
struct RoomWalk {
    rt::Point target;
    int32_t facing = 1;
    rt::Point start;
};

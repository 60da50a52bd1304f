#pragma once
// Bodies of the scene notifications that scene views send to the boards of
// other features: "INIT_TASK_NPC_BOARD" (the task dialog of an NPC opened
// at one of its tasks). The names declare these types (EventConst.tsv).
#include <memory>

class GeneralVO;
class TaskVO;

// The NPC's record and the task the dialog opens at.
struct NpcTaskBoardBody {
    std::shared_ptr<GeneralVO> npc;
    std::shared_ptr<TaskVO> task;
};

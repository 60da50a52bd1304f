#pragma once
// "TASK_DROP_S", body the task: gives it up (op 4355, the task id as an
// int). A complete task (display state 2), or one with progress on a target
// of kind 1 to 24, asks first: an alert of client text 473 with the task's
// name for "{xx}", masked, with a no button; yes sends, no does nothing.
// Any other task is given up at once.
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"
#include "VO/task/TaskVO.h"

class S_GiveUpTaskCmd : public RequestCommand<PacketConst::TASK_DROP_S> {
public:
    static constexpr uint32_t TEXT_ASK = 473;
    // Whether giving the task up asks first.
    static bool needsConfirmation(const TaskVO& task);

protected:
    void run(const TaskVOPtr& task) override;
};

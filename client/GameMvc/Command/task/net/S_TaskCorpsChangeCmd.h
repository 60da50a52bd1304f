#pragma once
// "TASK_CORPS_CHANGE_S" [kind, task id]: a corps task action, op 4362 with
// the kind as a byte and the task id as an int (kind 2 hands the task in, 4
// raises its quality; the server answers with "TASK_CORPS_CHANGE_R").
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"

class S_TaskCorpsChangeCmd : public RequestCommand<PacketConst::TASK_CORPS_CHANGE_S> {
protected:
    void run(const TaskKindBody& body) override;
};

#pragma once
// "TASK_COMPLETE_S", body the task id; hand in: op 4354 with the id as an int.
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CompleteTaskCmd : public RequestCommand<PacketConst::TASK_COMPLETE_S> {};

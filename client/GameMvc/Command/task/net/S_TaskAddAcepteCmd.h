#pragma once
// "TASK_ADD_S", body the task id; accept: op 4353 with the id as an int.
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"

class S_TaskAddAcepteCmd : public RequestCommand<PacketConst::TASK_ADD_S> {};

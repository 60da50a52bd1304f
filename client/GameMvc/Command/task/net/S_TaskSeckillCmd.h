#pragma once
// "TASK_SECKILL_S", body the task id; finish now: op 4359 (no reply of its own) with the id as an int.
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"

class S_TaskSeckillCmd : public RequestCommand<PacketConst::TASK_SECKILL_S> {};

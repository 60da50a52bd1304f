#pragma once
// "FIGHT_GATE_AGAIN_S": fights the same gate again (op 530, empty body);
// the server answers with the usual field entry.
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_FightGateAgain : public RequestCommand<PacketConst::FIGHT_GATE_AGAIN_S> {};

#pragma once
// "GO_TO_CORPS_BASE_S" (op 564, empty): asks to enter the own corps base; the
// server answers with the room entry, which moves the player into the base.
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GoToCorpsBaseCmd : public RequestCommand<PacketConst::GO_TO_CORPS_BASE_S> {};

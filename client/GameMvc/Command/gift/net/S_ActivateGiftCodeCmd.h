#pragma once
// "ACTIVATE_GIFT_CODE_S" (the code text): op 487 with the code as one text
// field. The server sends nothing back that the client reads.
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ActivateGiftCodeCmd : public RequestCommand<PacketConst::ACTIVATE_GIFT_CODE_S> {};

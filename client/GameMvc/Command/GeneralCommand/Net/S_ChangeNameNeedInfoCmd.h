#pragma once
// "CHANGE_NAME_NEED_INFO_S": asks what renaming a general costs (op 364,
// int general id); the answer goes to the rename board.
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ChangeNameNeedInfoCmd : public RequestCommand<PacketConst::CHANGE_NAME_NEED_INFO_S> {};

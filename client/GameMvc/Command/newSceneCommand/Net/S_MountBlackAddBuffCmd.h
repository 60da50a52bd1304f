#pragma once
// "MOUNT_BLACK_ADD_BUFF_S": the own role was shadowed by a higher mount;
// op 551 with the index of the mounted player (a text).
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_MountBlackAddBuffCmd : public RequestCommand<PacketConst::MOUNT_BLACK_ADD_BUFF_S> {};

#pragma once
// The body of "CHAT_ADD_MESSAGE_R": the unread body of a chat frame and the
// channel its op stands for (1 world, 2 scene, 3 private, 4 system,
// 6 team, 7 corps).
#include "GameLogic/Network/RecvPacket.h"

struct ChatPacket {
    RecvPacketPtr packet;
    int channel = 0;
};

#pragma once
// The op codes of the game protocol and the notification names that join
// packets to the rest of the client, with their tables. The fixed members
// come from the table packet_ops.tsv beside this file (generated into one
// header per subsystem); the two run-time ops are set by the initial
// parameters reply.
//
//   PacketConst::LOGIN        op 0x0001
//   PacketConst::LOGIN_S      "LOGIN_S", the request: rt::Note<std::string>
//   PacketConst::LOGIN_R      "LOGIN_R", raised by the dispatch on arrival:
//                             rt::Note<RecvPacketPtr> (a chat reply carries
//                             a ChatPacket)
//
// This header gathers every subsystem, for the shell code that needs the
// whole vocabulary. A feature includes only its own subsystem's constants:
//
//   #include "GameLogic/GameConst/packet_ops/Session.h"
//
// Names are matched by text; no code derives a name's role from its suffix.
#include "GameLogic/GameConst/PacketTables.h"
#include "GameLogic/GameConst/packet_ops/Names.h"

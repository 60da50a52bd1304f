#pragma once
// "ADD_TO_FAVORITES_S", no body: tells the server that the player asked to
// bookmark the game (op 4363 with an empty body). It is sent whether or not
// the host could bookmark.
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Command/RequestCommand.h"

class S_AddToFavoritesCmd : public RequestCommand<PacketConst::ADD_TO_FAVORITES_S> {};

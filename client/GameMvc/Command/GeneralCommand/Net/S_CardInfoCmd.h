#pragma once
// "CARD_INFO_S": asks for a player's card by the player's name (op 321, the
// name as one text); the reply opens the card.
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CardInfoCmd : public RequestCommand<PacketConst::CARD_INFO_S> {};

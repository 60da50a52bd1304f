#pragma once
// "MALL_SET_PRICE_R" (op 326), a price change: int item id, byte currency,
// int new unit price. The first goods of that item and currency takes the
// price (goods built later from the configuration carry it too); the board
// lists its tab again when the goods is under the type listed. An item and
// currency the catalogue does not sell is ignored.
#include "GameMvc/Command/ReplyCommand.h"

class R_MallSetPriceCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

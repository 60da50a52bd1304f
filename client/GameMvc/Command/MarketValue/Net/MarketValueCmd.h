#pragma once
// "MARKET_VALUE_R" (op 417), market-value notes of the upgrade boards: int
// count, then per note byte board kind, int first number, byte second, byte
// third, UTF item name, int value count and per value int type (1-based in
// client text 9953) and int points. Each note becomes one line of rich text
// appended to its kind (MarketValueTool), in order; the whole body is read
// before any note is added.
#include "GameMvc/Command/ReplyCommand.h"

class MarketValueCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

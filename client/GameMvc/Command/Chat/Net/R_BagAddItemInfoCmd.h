#pragma once
// "BAG_ADD_ITEM_INFO_R" (op 317), a gain: byte flags, text (rich text, the
// item's and the generals' names in 【】), byte colour index (1 to 3 into
// GAME_SYSTEM_MESSAGE_COLORS; read only when bytes remain after the text,
// else 1), short bag place (-1: no item), then the general block of the
// chat packets. The text in a run of the colour is T. Flag bit 1: a system
// line {channel 4, systemType 1, T, the item, the generals}, the system
// channel redrawn when it is shown; bit 2: an alert (masked) with T2; bit
// 4: a floating message ("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD") with T2. T2 is
// T with the first 【name】 of the item, then of each general in order, in
// a run of its quality colour.
//
// The item is the bag's record at that place; an empty place, or one
// outside the bag, gives none. A body that ends after the text or after the
// colour byte carries no item and no generals and still shows. A colour
// index outside 1 to 3 leaves the text in the field's own colour, with one
// diagnostic line.
#include "GameMvc/Command/ReplyCommand.h"

class R_BagAddItemInfoCmd : public ReplyCommand {
public:
    static constexpr int32_t CHAT_LINE = 1;
    static constexpr int32_t ALERT = 2;
    static constexpr int32_t FLOATING = 4;
    static constexpr int32_t NO_ITEM = -1;

protected:
    void read(RecvPacket& packet) override;
};

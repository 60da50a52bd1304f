#pragma once
// "CARD_INFO_R" (the body of op 321, the follow-up of the card board's
// opening): UTF server name, int VIP level, byte count, count general
// records. The first general is the viewed player's own character
// (isPlayer, with the server name and VIP level). The card's generals and
// their pieces belong to no container of the player's, so the item tip
// offers no actions for them. The list replaces the last card; the card
// board is filled (forced) and shows the first general (forced). A record
// that cannot be measured ends the list there.
#include "GameMvc/Command/ReplyCommand.h"

class R_CardInfoCmd : public ReplyCommand {
public:
    static constexpr int32_t NO_CONTAINER = -1;

protected:
    void read(RecvPacket& packet) override;
};

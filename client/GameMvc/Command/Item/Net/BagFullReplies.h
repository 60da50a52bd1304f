#pragma once
// The bag-full list and the timed opening of the next bag grid.
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/ItemVo.h"

// Op 369 ("ITEM_FULL_R"): flag hold, byte n, n item records. With the hold
// flag set (a fight is on) the list waits in BackpackProxy::fullArr;
// otherwise it is shown at once: the general board opens when it is not on
// the board layer, then the bag-full dialog gets the list. Sent without a
// body by the fight when it has ended: a held list is shown then.
class R_ItemFullCmd : public ReplyCommand {
public:
    // Shows a list beside the general board.
    static void showList(const std::vector<ItemVoPtr>& items);

protected:
    void read(RecvPacket& packet) override;
    void runWithoutBody(const rt::Notification& note) override;
};

// Op 416 ("VIP_INIT_R"): flag running, int seconds left, int total seconds
// of the next grid's timed opening, handed to the bag panel.
class R_EmptyGridStateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

#pragma once
// The replies of the welfare window's activity packs. Each reads its whole
// body first (a short body changes nothing), then changes GiftProxy and,
// while the activity tab is built, refreshes it (its badge through
// checkReceive for tab 0, the activity and tier lists redrawn). A tier
// state from the server maps 1 to 2 (claimed), 2 to 4 (not yet), 3 to 3
// (claimable) and any other value to 0.
//   "ACTIVITIE_INIT_R" (op 500, pushed): int today's recharge (todayHasPay
//     of the player's record); short n activities of {int id, UTF name, UTF
//     period, UTF description, bool recharge activity, byte claim limit,
//     short m tiers of {int tier id, byte type, UTF description, byte k
//     entries of {int item id, int count, byte time-limit type}, bool has
//     text [UTF text: a text entry, item 145402434, whose description is
//     the text], int gift tickets, int money (each an entry when above 0),
//     int state, and for a type-13 tier int discount}}. The corps task
//     discount is 10000 unless a type-13 tier sets it; the claim limit rule
//     is applied to each activity; the list replaces the store's.
//   "ACTIVITIE_ADD_R" (op 501): short n activities of {short id, UTF name,
//     bool claimable, UTF start, UTF end, UTF description, short m tiers of
//     {int tier id, int type, UTF description, byte k entries as above, int
//     gift tickets, int money, bool claimed}}: a tier is 2 when claimed,
//     else 3 when the activity is claimable, else 1; the claim limit is 0.
//     Each is appended; then "CHECK_GIFT_RECEIVE" and
//     "ACTIVITIE_MEDIATOR_CHANGE_TAB1_VISIBLE".
//   "ACTIVITIE_REMOVE_R" (op 502): short n, n ints of activity ids; a
//     removed shown choice gives way to the first activity; with none left
//     the window hides the tab.
//   "ACTIVITIE_GET_R" (op 499, the claim reply): int tier id, int state, with
//     the claim limit; the window hides what ran out. "CHECK_GIFT_RECEIVE".
//   "ACTIVITIE_HAS_NO_GET_R" (op 506): int n, n ints of tier ids, each 4
//     with the claim limit. "CHECK_GIFT_RECEIVE".
//   "ACTIVITY_DRAW_STATE_UPDATE_R" (op 468): int n activities of {int id,
//     int m tiers of {int tier id, bool claimable}}: 3 or 4 without the
//     claim limit (an activity the list lacks is read and skipped), then
//     the activity is claimable when a tier is. "CHECK_GIFT_RECEIVE".
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_ActivitieInitCmd : public ReplyCommand {
public:
    // The tier state of the server's value.
    static int32_t tierState(int32_t wire);

protected:
    void read(RecvPacket& packet) override;
};

class R_ActivitieGiftAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ActivitieGiftRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ActivitieGiftHasGetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ActivitieGiftHasNoGetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ActivityDrawStateUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

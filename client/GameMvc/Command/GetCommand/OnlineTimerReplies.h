#pragma once
// The online-gift and experience timers the server reports. Their screen
// hooks on MainUIMediator are empty; what shows is the HUD's world-buff
// row, which every one of them puts in its out-of-fight layout
// (MainUIMediator::showAllBtn):
//   op 488 in "INIT_ONLINEGIFT_R": bool present; only when present: int
//             item id, int seconds. Absent or negative seconds: no gift
//             (canNoGetOnlineGift); 0: the gift is ready (canGetOnlineGift
//             with the item); above 0: a countdown (startOnlineTime). An id
//             no table knows gives no item. A short body changes nothing.
//   op 489 in "CAN_GET_ONLINEGIFT_R": body not read; the gift is ready,
//             without an item.
//   op 433 in "CAN_GET_EXP_R": body not read; experience can be collected.
//   "INIT_GET_EXP_R": int experience, int seconds, byte count; an
//             experience of -1 or negative seconds: nothing to collect
//             (canNoGetExp), else the countdown (startExpTime with the count
//             plus 1). No op is dispatched to this name, so the command is
//             bound but never runs from the wire.
#include <cstdint>
#include <memory>

#include "GameMvc/Command/ReplyCommand.h"

class ItemVo;
using ItemVoPtr = std::shared_ptr<ItemVo>;

// The offer of op 488 as read; the hook it leads to follows from `state`.
struct OnlineGiftOffer {
    // canNoGetOnlineGift, canGetOnlineGift, startOnlineTime.
    enum class State { None, Ready, Counting };
    State state = State::None;
    int32_t seconds = 0;
    ItemVoPtr item;  // null for no id or an id no table knows

    // Reads the whole body; a short one throws before anything is made.
    static OnlineGiftOffer read(RecvPacket& packet);
};

class R_InitGetOnlineGiftCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CanGetOnlineGiftCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CanGetExpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_InitGetExpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

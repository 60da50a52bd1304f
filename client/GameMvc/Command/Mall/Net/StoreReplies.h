#pragma once
// The store's replies.
//
// "REFRESH_STORE_INIT_R" (op 490): int n; n x {int item id, int count, int
//   total price in army votes, boolean bought}; int hour; int minute. The
//   refresh goods are replaced (a record of an unknown item is read and
//   dropped; records beyond shop.maxRefreshGoods too); the unit price is
//   the total divided by the count (0 for a count of 0).
// "REFRESH_STORE_UPDATE_R" (op 491): int item id; boolean bought.
// "ITEM_RECYCLE_ADD_R" (op 357): short bag slot; int count; int recycle
//   money; int recycle index. The item in that slot becomes the newest
//   buy-back goods (an empty slot adds nothing).
// "ITEM_RECYCLE_REMOVE_R" (op 358): int recycle index.
//
// Each redraws the store board's tab when it shows that list.
#include "GameMvc/Command/ReplyCommand.h"

class R_RefreshStoreInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_RefreshStoreUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ItemRecycleAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ItemRecycleRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

#pragma once
// The item requests of the bag's screens: each writes its body and sends
// its op; the server answers with the bag packets (BagReplies.h).
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Command/RequestCommand.h"

// "ITEM_MOVE_S", op 306: byte source container, short source grid (or the
// slot of a worn piece), byte destination container, short destination;
// then, for a general id of 0 or above, byte owner kind and int general id;
// then, for the inlay containers 7 and 9 (as destination, or as source of a
// move into the bag), int equipment id. A destination in the bag is given
// within the shown page and sent as a grid of the whole bag (in the depot
// likewise, by its page); nothing is sent for a bag grid that is not open.
class S_ItemMoveCmd : public RequestCommand<PacketConst::ITEM_MOVE_S> {
protected:
    void run(const ItemMoveRequest& move) override;
};

// "ITEM_USE_S", op 310: short grid, short count.
class S_ItemUseCmd : public RequestCommand<PacketConst::ITEM_USE_S> {
protected:
    void run(const ItemUseRequest& use) override { request(use); }
};

// "ITEM_SPLIT_S", op 309: byte container, short grid, short count.
class S_ItemSplitCmd : public RequestCommand<PacketConst::ITEM_SPLIT_S> {
protected:
    void run(const ItemSplitRequest& split) override { request(split); }
};

// "ITEM_SALE_S", op 325: short grid, short count.
class S_ItemSaleCmd : public RequestCommand<PacketConst::ITEM_SALE_S> {
protected:
    void run(const ItemSaleRequest& sale) override { request(sale); }
};

// "S_ITEM_REMOVE", op 297: byte container, short grid.
class S_ItemRemoveCmd : public RequestCommand<PacketConst::ITEM_REMOVE_S> {
protected:
    void run(const ItemRemoveRequest& discard) override { request(discard); }
};

// "ITEM_PACKUP_S", op 305: byte container.
class S_ItemPackupCmd : public RequestCommand<PacketConst::ITEM_PACKUP_S> {};

// "SALE_ALL_RUBBISH_EQ_S", op 422: empty.
class S_SaleAllRubbishCmd : public RequestCommand<PacketConst::SALE_ALL_RUBBISH_EQ_S> {};

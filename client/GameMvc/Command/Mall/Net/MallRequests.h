#pragma once
// The purchase requests of the mall and the stores.
//
// "ITEM_BUY_S" (op 324, ITEM_BUY), body ItemBuyRequest: byte origin (0 the
// store's buy dialog, 1 the mall's buy dialog, 3 a refresh-store goods
// bought whole), int id (mall: the goods id of a limited goods, else the
// item id; store: the item id), int count, the byte limited type only for
// origin 1, byte currency (mall: the goods' currency; store: its sell
// type). No reply: the bag and currency updates follow a purchase.
//
// "ITEM_RECYCLE_BUY_S" (op 335, ITEM_RECYCLE_BUY): int recycle index, a
// sold item bought back; the server answers with op 358.
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ItemBuyCmd : public RequestCommand<PacketConst::ITEM_BUY_S> {
protected:
    void run(const ItemBuyRequest& buy) override;
};

class S_ItemRecycleBuyCmd : public RequestCommand<PacketConst::ITEM_RECYCLE_BUY_S> {};

/*
 * Puts four bag requests on the wire field by field; the order and width of the writes are the
 * layout.
 */
#include "GameLogic/Event/ItemBodies.h"

#include "GameLogic/Network/SendPacket.h"

void write(SendPacket& p, const ItemUseRequest& body) {
    p.writeShort(body.index);
    p.writeShort(body.num);
}

void write(SendPacket& p, const ItemSplitRequest& body) {
    p.writeByte(body.container);
    p.writeShort(body.index);
    p.writeShort(body.count);
}

void write(SendPacket& p, const ItemSaleRequest& body) {
    p.writeShort(body.index);
    p.writeShort(body.count);
}

void write(SendPacket& p, const ItemRemoveRequest& body) {
    // No count follows: a discard names a grid, not units.
    p.writeByte(body.container);
    p.writeShort(body.index);
}

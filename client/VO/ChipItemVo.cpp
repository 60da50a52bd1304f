/*
 * Reads the common item body first, then the chip's own three values in wire order.
 */
#include "VO/ChipItemVo.h"

#include "GameLogic/Network/RecvPacket.h"

void ChipItemVo::read(RecvPacket& body) {
    ItemVo::read(body);
    nowPower = body.readInt();
    level = body.readInt();
    isLockChip = body.readBoolean();
}

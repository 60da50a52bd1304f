#include "GameMvc/Command/Mall/Net/MallRequests.h"

#include "GameMvc/ClassFactories.h"

void S_ItemBuyCmd::run(const ItemBuyRequest& buy) {
    request([&](SendPacket& p) {
        p.writeByte(buy.fromType);
        p.writeInt(buy.itemId);
        p.writeInt(buy.itmenum);
        if (buy.fromType == ItemBuyRequest::MALL) p.writeByte(buy.limitedType);
        p.writeByte(buy.sellType);
    });
}

GAME_COMMAND(S_ItemBuyCmd)
GAME_COMMAND(S_ItemRecycleBuyCmd)

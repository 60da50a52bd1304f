/*
 * Hands the new price to MallProxy, then asks for the open tab again, but only when the goods that
 * changed also belong to the mall type on show.
 */
#include "GameMvc/Command/Mall/Net/R_MallSetPriceCmd.h"

#include <algorithm>

#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"

void R_MallSetPriceCmd::read(RecvPacket& packet) {
    const int32_t itemId = packet.readInt();
    const int8_t currency = packet.readByte();
    const int32_t price = packet.readInt();
    auto mall = rt::find<MallProxy>();
    if (!mall) return;
    auto goods = mall->setPrice(itemId, currency, price);
    if (!goods) return;
    const auto& types = goods->mallTypes;
    if (std::find(types.begin(), types.end(), mall->currentType) == types.end()) return;
    // A type without a tab gives a negative index, and then nothing is sent.
    if (const int32_t tab = mall->tabIndexOf(mall->currentType); tab >= 0) send(EventConst::MALL_ITEM_LIST_SHOW, tab);
}

GAME_COMMAND(R_MallSetPriceCmd)

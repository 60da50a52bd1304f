/*
 * Decodes the login-gift replies into GiftProxy. The first sets the whole list, and the other two
 * each change a single gift by id. GiftProxy is looked up only after the body is decoded, and
 * without it a reply ends with no effect.
 */
#include "GameMvc/Command/gift/net/LoginGiftReplies.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"

void R_LoginGiftInitCmd::read(RecvPacket& p) {
    const uint32_t loginDay = p.readUint();
    std::vector<int32_t> claimed;
    const int32_t n = p.readInt();
    for (int32_t i = 0; i < n; ++i) claimed.push_back(p.readInt());
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // initGift must run before the claimed marks, because it sets the states by login day and
    // would overwrite them.
    gifts->initGift(loginDay);
    for (const int32_t id : claimed) gifts->changeGiftState(id, GiftVO::HAS_GET);
}

void R_LoginGiftChangeCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    gifts->changeGiftState(id, GiftVO::HAS_GET);
    // The badge check follows the state change, so it already counts this gift as claimed.
    gifts->checkReceive(GiftProxy::LOGIN_TAB);
    send(EventConst::CHECK_GIFT_RECEIVE);
}

void R_LoginRewardStateUpdateCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    gifts->changeGiftState(id, GiftVO::CAN_GET);
    send(EventConst::CHECK_GIFT_RECEIVE);
}

GAME_COMMAND(R_LoginGiftInitCmd)
GAME_COMMAND(R_LoginGiftChangeCmd)
GAME_COMMAND(R_LoginRewardStateUpdateCmd)

/*
 * Reads the timer replies and hands each to a hook on the main HUD, followed for the gift replies
 * by a refresh of its buttons. The gift reply is first parsed into an OnlineGiftOffer, whose state
 * picks the hook. Without a HUD the replies have no effect.
 */
#include "GameMvc/Command/GetCommand/OnlineTimerReplies.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "VO/ItemVo.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

// Item, then chip, then equipment tables.
constexpr int32_t ANY_TABLE = -1;

}  // namespace

OnlineGiftOffer OnlineGiftOffer::read(RecvPacket& packet) {
    OnlineGiftOffer offer;
    // The flag alone ends the body when no gift is present; reading on would run past its end.
    if (!packet.readBoolean()) return offer;
    const int32_t itemId = packet.readInt();
    offer.seconds = packet.readInt();
    // 0 seconds gives Ready and 90 gives Counting, while -1 leaves the initial None.
    if (offer.seconds >= 0) offer.state = offer.seconds == 0 ? State::Ready : State::Counting;
    offer.item = ItemXmlUtil::createItemById(itemId, ANY_TABLE);
    return offer;
}

void R_InitGetOnlineGiftCmd::read(RecvPacket& packet) {
    const OnlineGiftOffer offer = OnlineGiftOffer::read(packet);
    auto hud = rt::find<MainUIMediator>();
    if (!hud) return;
    switch (offer.state) {
    case OnlineGiftOffer::State::None: hud->canNoGetOnlineGift(); break;
    case OnlineGiftOffer::State::Ready: hud->canGetOnlineGift(offer.item); break;
    case OnlineGiftOffer::State::Counting: hud->startOnlineTime(offer.seconds, offer.item); break;
    }
    hud->showAllBtn();
}

void R_CanGetOnlineGiftCmd::read(RecvPacket&) {
    auto hud = rt::find<MainUIMediator>();
    if (!hud) return;
    hud->canGetOnlineGift();
    hud->showAllBtn();
}

void R_CanGetExpCmd::read(RecvPacket&) {
    if (auto hud = rt::find<MainUIMediator>()) hud->canGetExp();
}

void R_InitGetExpCmd::read(RecvPacket& packet) {
    const int32_t exp = packet.readInt();
    const int32_t seconds = packet.readInt();
    const int32_t count = packet.readByte();
    auto hud = rt::find<MainUIMediator>();
    if (!hud) return;
    // Either sign of "nothing" is enough. Otherwise the count goes on raised by one, so a byte of
    // 2 reaches the HUD as 3.
    if (exp == -1 || seconds < 0) hud->canNoGetExp();
    else hud->startExpTime(seconds, exp, count + 1);
}

GAME_COMMAND(R_InitGetExpCmd)
GAME_COMMAND(R_CanGetExpCmd)
GAME_COMMAND(R_InitGetOnlineGiftCmd)
GAME_COMMAND(R_CanGetOnlineGiftCmd)

/*
 * Applies the junk card game's replies to JunkProxy first, then to whichever of the panel, the
 * room scene and the hall button exists. The opening reply sets the whole hand and the objects
 * lying in the room. A gather or change reply names a dealt card, which stays in the proxy as the
 * current card until the add-card reply settles it. The exchange reply ends the hand. The panel is
 * optional throughout, so the proxy must be right without it.
 */
#include "GameMvc/Command/junk/JunkReplies.h"

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/junk/JunkMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/mvc/FindShown.h"
#include "tool/IosTool.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/TreasureXmlUtil.h"

namespace {

// The room scene while it shows a room.
std::shared_ptr<FbSceneMediator> shownRoom() {
    // Registered is not enough: the scene must be active and hold a room, so callers may use
    // roomVo without a check of their own.
    auto room = rt::find<FbSceneMediator>();
    return room && room->inScene() && room->roomVo ? room : nullptr;
}

// This asks the proxy which room the player is in, not whether the scene is showing it.
// R_JunkInitCmd needs both answers, one for storing the objects and the other for drawing them.
bool inJunkRoom() {
    auto rooms = rt::find<FbSceneProxy>();
    return rooms && rooms->room && rooms->room->roomType == RoomVO::JUNK;
}

}  // namespace

// Builds a room object from its table record, or returns null for an unknown id, which the caller
// skips. Coordinates are scaled by 0.74 and cut to whole numbers. A y below 240 after scaling
// becomes 250: a wire y of 330 gives 244 and stays, while 300 lands near 222 and is moved to 250.
TreasureVOPtr R_JunkInitCmd::object(int32_t index, int32_t id, int32_t x, int32_t y) {
    auto record = TreasureXmlUtil::createTreasureById(uint32_t(id));
    if (!record) return nullptr;
    record->openType = 1;
    record->index = index;
    record->x = int32_t(double(x) * 0.74);
    record->y = int32_t(double(y) * 0.74);
    if (record->y < 240) record->y = 250;
    return record;
}

void R_JunkInitCmd::read(RecvPacket& packet) {
    JunkHand hand;
    hand.freeChangeCount = packet.readInt();
    hand.gatherLeft = packet.readInt();
    hand.currentPoint = packet.readInt();
    hand.exploit = packet.readInt();
    hand.poolMoney = packet.readInt();
    hand.needMoney = packet.readInt();
    hand.needTip = packet.readBoolean();
    hand.currentCardSuit = packet.readInt();
    hand.currentCardPoint = packet.readInt();
    hand.cardList = readList(packet, ListCount::Int, JunkProxy::cardLimit, "junk hand cards", [](RecvPacket& p) {
        JunkCard card;
        card.suit = p.readInt();
        card.point = p.readInt();
        return card;
    });
    // Objects are kept as plain numbers while reading. Their records are built only once the proxy
    // is found and the room is known to be a junk room.
    struct Wire {
        int32_t index, id, x, y;
    };
    const auto wire = readList(packet, ListCount::Int, JunkProxy::objectLimit, "junk objects", [](RecvPacket& p) {
        Wire w{};
        w.index = p.readInt();
        w.id = p.readInt();
        w.x = p.readInt();
        w.y = p.readInt();
        return w;
    });
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    // The hand is stored before the three notifications, so their receivers find the new values in
    // the proxy.
    junk->setHand(std::move(hand));
    send(EventConst::JUNK_UPDATE);
    send(EventConst::UPDATE_JUNK_BTN_STATE);
    send(EventConst::UPDATE_COPY_BTN_STATE);
    if (!inJunkRoom()) return;  // the objects belong to the junk room alone
    std::vector<TreasureVOPtr> objects;
    for (const auto& w : wire)
        if (auto record = object(w.index, w.id, w.x, w.y)) objects.push_back(std::move(record));
    // The new list replaces the old one even when it is empty, and it is stored before the scene
    // is asked to create its treasures.
    if (auto treasures = rt::find<SceneTreasureProxy>()) treasures->treasures = std::move(objects);
    if (auto room = shownRoom(); room && room->roomVo->roomType == RoomVO::JUNK) room->createTreasure();
}

void R_JunkGatherCmd::read(RecvPacket& packet) {
    const int32_t left = packet.readInt();
    const int32_t price = packet.readInt();
    const bool tip = packet.readBoolean();
    const int32_t suit = packet.readInt();
    const int32_t point = packet.readInt();
    const int32_t index = packet.readInt();
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    // Both counters take the server's number. R_JunkExchangeCmd later tests leftCount to decide
    // whether the hall button goes away.
    junk->gatherLeft = junk->leftCount = left;
    junk->needMoney = price;
    junk->needTip = tip;
    junk->currentCardSuit = suit;
    junk->currentCardPoint = point;
    // The card's flight starts at the player's role, turned into global coordinates and scaled by
    // pointScale. With no shown room or no role it starts at 0, 0.
    rt::Point start{0, 0};
    if (auto room = shownRoom()) {
        room->removeTreasureByIndex(index);
        if (room->myRole) {
            const rt::Point at = room->myRole->localToGlobal({0, 0});
            start = {at.x * IosTool::pointScale, at.y * IosTool::pointScale};
        }
    }
    if (auto junkPanel = rt::findShown<JunkMediator>()) {
        junkPanel->addGatherCard(suit, point, start.x, start.y, true);
        junkPanel->updateLabel();
    }
}

void R_JunkChangeCmd::read(RecvPacket& packet) {
    const int32_t free = packet.readInt();
    const int32_t price = packet.readInt();
    const bool tip = packet.readBoolean();
    const int32_t suit = packet.readInt();
    const int32_t point = packet.readInt();
    const int32_t pool = packet.readInt();
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    // A change replaces the dealt card and its price but leaves the gather counters and the cards
    // already in hand alone.
    junk->freeChangeCount = free;
    junk->needMoney = price;
    junk->needTip = tip;
    junk->currentCardSuit = suit;
    junk->currentCardPoint = point;
    junk->poolMoney = pool;
    if (auto junkPanel = rt::findShown<JunkMediator>()) {
        junkPanel->changeCard();
        junkPanel->updateLabel();
        junkPanel->checkVipOpen();
        junkPanel->checkFreeCount();
    }
}

void R_JunkAddCardCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    const int32_t exploit = packet.readInt();
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    junk->currentPoint = total;
    junk->exploit = exploit;
    // The dealt card is decided either way, with or without a panel to
    // show it: a card left waiting would refuse every later gather.
    if (total <= 0) junk->poolMoney = 0;
    auto junkPanel = rt::findShown<JunkMediator>();
    if (!junkPanel) {
        junk->clearDealtCard();
        return;
    }
    // A positive total means the hand goes on and the card joins the list. Zero or less means the
    // hand is lost, and the pool was already emptied above. A total equal to FULL_HAND plays its
    // effect and still adds the card.
    if (total > 0) {
        if (total == JunkProxy::FULL_HAND) junkPanel->effec21();
        junkPanel->addFlyCardToList();
    } else {
        junkPanel->expPoint();
    }
    // Cleared only after the panel calls, so the dealt card is still in the proxy while they run.
    // The label is updated last, from the settled state.
    junk->clearDealtCard();
    junkPanel->updateLabel();
}

void R_JunkExchangeCmd::read(RecvPacket& packet) {
    const bool done = packet.readBoolean();
    auto junk = rt::find<JunkProxy>();
    if (!done || !junk) return;
    // A refused exchange has already returned, so the hand is kept in that case. On success the
    // three values are zeroed before the panel updates its label.
    junk->currentPoint = junk->exploit = junk->poolMoney = 0;
    if (auto junkPanel = rt::findShown<JunkMediator>()) {
        junkPanel->removeList();
        junkPanel->updateLabel();
    } else {
        // With no panel to remove the cards, the list is emptied here so that the next hand does
        // not start with old ones.
        junk->cardList.clear();
    }
    // The button is hidden only when no gathers are left; otherwise it stays as it is for another
    // hand.
    if (junk->leftCount == 0)
        if (auto hall = rt::find<TopMediator>(); hall && hall->junkBtn) hall->junkBtn->setVisible(false);
}

GAME_COMMAND(S_JunkEnterCmd)
GAME_COMMAND(R_JunkInitCmd)
GAME_COMMAND(R_JunkGatherCmd)
GAME_COMMAND(R_JunkChangeCmd)
GAME_COMMAND(R_JunkAddCardCmd)
GAME_COMMAND(R_JunkExchangeCmd)

/*
 * Applies the server's card counts and claimed rewards to CollectionPokerProxy, then brings the
 * album board and the menu badge into line. The start packet fills in the whole album, a later one
 * changes a single card, and a claim marks a suit or a deck as taken. The proxy keeps collection
 * info for each suit beside the card counts, so it is updated after the counts are written and
 * before the code asks whether a suit is complete.
 */
#include "GameMvc/Command/Poker/Net/PokerReplies.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Poker/CollectionPokerMediator.h"
#include "GameMvc/Proxy/Poker/CollectionPokerProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/FieldVO.h"
#include "rt/mvc/FindShown.h"
#include "tool/ClientTextSeam.h"

namespace {

constexpr uint32_t TEXT_SUIT_COMPLETE = 9524;

void lightBadge() {
    rt::Facade::getInstance().send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE,
                                   MenuPromptChange{MainMenuMsgPromptType::POKER, -1,
                                                    ClientText::get(TEXT_SUIT_COMPLETE), &GameConst::POKER_CONST});
}

// Turns a negative count into 0. Cast directly, -1 would become 4294967295 and pass the test
// against maxNum that marks a card as completed.
uint32_t count(int32_t wire) { return wire < 0 ? 0u : uint32_t(wire); }

}  // namespace

void R_PokerInitCmd::read(RecvPacket& packet) {
    const int32_t smallKing = packet.readInt();
    const int32_t bigKing = packet.readInt();
    std::vector<std::pair<int32_t, int32_t>> taken;
    for (int32_t i = 0, n = packet.readInt(); i < n; ++i) {
        const int32_t deck = packet.readByte();
        const int32_t suit = packet.readByte();
        taken.emplace_back(deck, suit);
    }
    struct Count {
        int32_t id;
        uint32_t count;
        bool doubled;
    };
    std::vector<Count> counts;
    for (int32_t i = 0, m = packet.readInt(); i < m; ++i) {
        Count c{};
        c.id = packet.readInt();
        c.count = count(packet.readInt());
        c.doubled = packet.readBoolean();
        counts.push_back(c);
    }
    auto album = rt::find<CollectionPokerProxy>();
    if (!album) return;
    // These are static members, one value for the whole client, and are written only once the
    // album is known to exist.
    CollectionPokerVO::SMALL_KING_ID = smallKing;
    CollectionPokerVO::BIG_KING_ID = bigKing;
    // A suit above DECK_FLAG is lowered to it, so a 7 on the wire counts as the deck reward just
    // as a 5 does.
    for (const auto& [deck, suit] : taken) album->setHasGetInfo(deck, std::min(suit, CollectionPokerProxy::DECK_FLAG));
    for (const auto& c : counts) {
        auto card = album->getPokerByID(c.id);
        if (!card) continue;  // a card the table does not know
        card->currentNum = c.count;
        card->isDouble = c.doubled;
    }
    album->updateAllSuitCollectionInfo();
    if (album->firstUnclaimedSuit()) lightBadge();
}

std::string R_PokerHaveCmd::bonusText(const CollectionPokerVO& card) {
    // Widened to 64 bits before the doubling. A valuePoint of 30 gives "+30", or "+60" on a
    // doubled card.
    const int64_t points = int64_t(card.valuePoint) * (card.isDouble ? 2 : 1);
    return card.valueName() + "+" + std::to_string(points);
}

void R_PokerHaveCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const uint32_t now = count(packet.readInt());
    const bool doubled = packet.readBoolean();
    auto album = rt::find<CollectionPokerProxy>();
    auto card = album ? album->getPokerByID(id) : nullptr;
    if (!card) return;
    // The old count and the old suit state must be taken before the card is written, since both
    // are compared with the new state further down.
    const uint32_t before = card->currentNum;
    const bool suitBefore = album->getCollectInfo(int32_t(card->type), card->suit);
    card->currentNum = now;
    card->isDouble = doubled;
    album->updateCollectionInfo(int32_t(card->type), card->suit);
    // Comes before the return for an unchanged count, because the doubled flag can change on its
    // own and the open board has to show it.
    if (auto shown = rt::findShown<CollectionPokerMediator>()) shown->suitSelectedChangeHandler();
    if (now == before) return;
    // Only crossing the maximum completes a card: with a maxNum of 10, going from 9 to 10 or from
    // 8 to 12 does, going from 10 to 11 does not.
    const bool completed = before < card->maxNum && now >= card->maxNum;
    if (completed) {
        auto fields = rt::find<FieldSceneProxy>();
        const FieldVO* field = fields && fields->currentField ? fields->currentField.get() : nullptr;
        // Without a current field this is false, so the toast is shown.
        const bool quiet = field && std::ranges::find(QUIET_FIELDS, int32_t(field->id)) != std::end(QUIET_FIELDS);
        if (!quiet) send(EventConst::SYSTEM_MESSAGE_ADD, bonusText(*card));
        if (field && field->pokerID == card->id) send(EventConst::TARGET_TEXT_SHOW, std::string());
        // A suit that was complete before this packet does not light the badge again.
        if (!suitBefore && album->getCollectInfo(int32_t(card->type), card->suit)) lightBadge();
    }
    // Runs for every change of the count, a decrease included, and is told whether the card was
    // completed by it.
    CollectionPokerMediator::flyIn(*card, completed);
}

void R_PokerGetRewardCmd::read(RecvPacket& packet) {
    const int32_t deck = packet.readByte();
    const int32_t suit = std::min<int32_t>(packet.readByte(), CollectionPokerProxy::DECK_FLAG);
    auto album = rt::find<CollectionPokerProxy>();
    if (!album) return;
    auto shown = rt::findShown<CollectionPokerMediator>();
    if (shown) shown->setAllMC();  // the marks as they stood before this claim
    album->setHasGetInfo(deck, suit);
    if (shown && suit == CollectionPokerProxy::DECK_FLAG) {
        shown->showGetAllEffect();
    } else if (shown) {
        shown->showGetSuitEffect(suit);
        shown->suitSelectedChangeHandler();
    }
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{MainMenuMsgPromptType::POKER, 0, "", nullptr});
}

GAME_COMMAND(R_PokerInitCmd)
GAME_COMMAND(R_PokerHaveCmd)
GAME_COMMAND(R_PokerGetRewardCmd)

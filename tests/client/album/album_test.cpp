// The card album's state and packets: the two requests in bytes, the start
// packet (kings, rewards taken, counts, the badge once), a card's change
// (toast, goal banner, badge), the reward reply, and the completion flags.
#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "GameMvc/Command/Poker/Net/PokerReplies.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/FieldVO.h"
#include "tool/ClientTextSeam.h"

namespace hud {
namespace {

// Each argument of usedSuit travels as one byte, while usedKing sends the card's id as four bytes,
// low byte first, so 201 becomes 201, 0, 0, 0.
TEST_F(AlbumTest, TheRequestsInBytes) {
    album->usedSuit(0, 3);
    album->usedSuit(1, 5);
    album->usedKing(*album->getPokerByID(201));
    EXPECT_EQ(requests(),
              (std::vector<Sent>{{POKER_GET_REWARD, {0, 3}}, {POKER_GET_REWARD, {1, 5}}, {USED_KING, {201, 0, 0, 0}}}));
}

TEST_F(AlbumTest, TheTableGivesOneSharedRecordPerCardAndRowsOfFour) {
    const auto& scene = album->getPoker(CollectionPokerVO::SCENE);
    ASSERT_EQ(scene.size(), 4u);
    // Both sides are pointers, so this checks identity: a count written through getPokerByID is
    // also seen through the deck's list.
    EXPECT_EQ(album->getPokerByID(202), scene[1]);
    EXPECT_EQ(album->getPokerByID(999), nullptr);
    // Rows hold up to four cards, and the suit's two cards make a single short row without
    // padding.
    const auto& rows = album->getPokerForDisplay(0, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<CollectionPokerVOPtr>{scene[0], scene[1]}));
    // The addresses are compared because equal contents would not show that the second call reuses
    // the stored rows.
    EXPECT_EQ(&album->getPokerForDisplay(0, 3), &rows);  // cached
    // A suit without cards and a deck without a list both give an empty result, so callers may
    // loop over it without a check.
    EXPECT_TRUE(album->getPokerForDisplay(0, 1).empty());
    EXPECT_TRUE(album->getPoker(2).empty());
}

TEST_F(AlbumTest, TheStartPacketSetsKingsRewardsAndCountsAndLightsTheBadgeOnce) {
    // Two unclaimed complete suits (0/3, 0/4), an unknown id among the counts.
    reply(POKER_INIT, initBody({{1, 5}, {1, 1}}, {{201, 3}, {999, 7}, {202, 3}, {203, 4}, {101, 2, true}}));
    // The start packet writes the two king ids into static members, so they outlast this album.
    EXPECT_EQ(CollectionPokerVO::SMALL_KING_ID, SMALL_KING);
    EXPECT_EQ(CollectionPokerVO::BIG_KING_ID, BIG_KING);
    // Id 999 stands second in the packet. The counts after it, such as 203's 4, must still arrive,
    // so an unknown id is passed over and does not end the reading.
    EXPECT_EQ(countOf(201), 3u);
    EXPECT_EQ(countOf(203), 4u);
    EXPECT_EQ(countOf(101), 2u);
    EXPECT_TRUE(album->getPokerByID(101)->isDouble);
    EXPECT_TRUE(album->getHasGetInfo(1, 5));
    EXPECT_TRUE(album->getHasGetInfo(1, 1));
    EXPECT_FALSE(album->hasGetAllFourSuit(1));
    EXPECT_TRUE(album->getCollectInfo(0, 3));
    EXPECT_TRUE(album->getCollectInfo(0, 4));
    EXPECT_FALSE(album->getCollectInfo(0, 5)) << "suit 1 of the scene deck has no cards";
    // Suits 0/3 and 0/4 both wait for their reward, yet a single -1 is expected: the badge is sent
    // per packet, not per suit.
    EXPECT_EQ(badges(), std::vector<int32_t>{-1});
    const auto badge = notes->last(EventConst::MAIN_MENU_MSGPROMPT_CHANGE);
    EXPECT_EQ(badge->message, ClientText::get(9524));
    EXPECT_EQ(badge->board, &GameConst::POKER_CONST);
}

TEST_F(AlbumTest, AClaimedCompleteSuitLightsNoBadgeAndAShortStartChangesNothing) {
    reply(POKER_INIT, initBody({{0, 3}}, {{201, 3}, {202, 3}}));
    EXPECT_TRUE(album->getCollectInfo(0, 3));
    EXPECT_TRUE(badges().empty());

    // The packet is built whole and then loses its last byte. Card 203 must stay at 0 instead of
    // taking the 3 that was sent.
    auto body = initBody({}, {{203, 3}}).bytes();
    body.pop_back();
    reply(POKER_INIT, body);
    EXPECT_EQ(countOf(203), 0u);
}

TEST_F(AlbumTest, ACompletionFlagStaysWhenACountFalls) {
    reply(POKER_INIT, initBody({}, {{203, 3}}));
    ASSERT_TRUE(album->getCollectInfo(0, 4));
    reply(POKER_HAVE, haveBody({203, 1}));
    EXPECT_EQ(countOf(203), 1u);
    EXPECT_TRUE(album->getCollectInfo(0, 4));
    // A deck with an empty suit is never complete, whatever its other suits.
    EXPECT_FALSE(album->getCollectInfo(0, 5));
}

TEST_F(AlbumTest, ACardChange) {
    const std::string attack = ClientText::get(7307);  // valueType 3 of card 203
    // A row loads card 203 with the count in before, then sends now as the change. Going from 2 to
    // 3 completes the suit and shows +16; a doubled card shows +32; 9 still shows +16, as the
    // surplus adds nothing.
    const struct {
        const char* what;
        int32_t fieldId, fieldCard;  // the current field; 0 none
        int32_t before;
        CardCount now;
        std::vector<std::string> toasts;
        std::vector<int32_t> badges;
        size_t goalCleared;
    } cases[] = {
        {"unchanged", 0, 0, 2, {203, 2}, {}, {}, 0},
        {"short of the target", 0, 0, 1, {203, 2}, {}, {}, 0},
        {"completes the suit", 0, 0, 2, {203, 3}, {attack + "+16"}, {-1}, 0},
        {"doubled", 0, 0, 2, {203, 3, true}, {attack + "+32"}, {-1}, 0},
        {"past the target", 0, 0, 2, {203, 9}, {attack + "+16"}, {-1}, 0},
        {"in a quiet field, its own card", 101021214, 203, 2, {203, 3}, {}, {-1}, 1},
        {"in another field", 1003, 201, 2, {203, 3}, {attack + "+16"}, {-1}, 0},
        {"falls", 0, 0, 3, {203, 2}, {}, {}, 0},
    };
    auto fields = rt::find<FieldSceneProxy>();
    ASSERT_TRUE(fields);
    for (const auto& c : cases) {
        // Completion flags survive a falling count, so those left by the previous row are wiped
        // before the start packet sets new ones.
        album->collectionInfo = {};
        reply(POKER_INIT, initBody({}, {{203, c.before}}));
        fields->currentField = nullptr;
        if (c.fieldId) {
            fields->currentField = std::make_shared<FieldVO>();
            fields->currentField->id = uint32_t(c.fieldId);
            fields->currentField->pokerID = c.fieldCard;
        }
        // The start packet can light the badge itself: in the row that falls, a count of 3 already
        // completes the suit. Clearing here leaves just what the change causes.
        notes->clear();
        screens->clear();
        reply(POKER_HAVE, haveBody(c.now));
        EXPECT_EQ(countOf(203), uint32_t(c.now.count)) << c.what;
        EXPECT_EQ(album->getPokerByID(203)->isDouble, c.now.doubled) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(badges(), c.badges) << c.what;
        // In the quiet field the toast is held back, but the goal banner is cleared and the badge
        // still lights.
        EXPECT_EQ(notes->count(EventConst::TARGET_TEXT_SHOW), c.goalCleared) << c.what;
    }
}

TEST_F(AlbumTest, TheRewardReplySetsItsFlagAndPutsTheBadgeOut) {
    // The flag column is the suit whose claimed flag is read afterwards; for suit 7 of deck 1 that
    // is 5.
    const struct { int deck, suit, flag; } cases[] = {{0, 3, 3}, {1, 5, 5}, {1, 7, 5}};
    for (const auto& c : cases) {
        notes->clear();
        reply(POKER_GET_REWARD, Fields().byte(c.deck).byte(c.suit));
        EXPECT_TRUE(album->getHasGetInfo(c.deck, c.flag)) << c.deck << "/" << c.suit;
        // A badge value of 0 puts the badge out, where -1 lights it.
        EXPECT_EQ(badges(), std::vector<int32_t>{0});
    }
    notes->clear();
    // This reply ends after the deck byte, so it must set no flag and leave the badge alone.
    reply(POKER_GET_REWARD, Fields().byte(0));
    EXPECT_FALSE(album->getHasGetInfo(0, 1));
    EXPECT_TRUE(badges().empty());
}

}  // namespace
}  // namespace hud

// The card album end to end against album.json, from the input script
// tools/testserver/scenarios/album.input on by taps read off the screen:
// the album's start lights the card button's badge, the card button opens
// the album on the scene deck's suit 3 with its complete cards; suit 2's
// tab shows its one card, two of three copies collected, beside the suit's
// claim card in grey. The small king on that card sends op 427 with its id;
// the server's op 425 completes it: its bonus is toasted, a copy flies to
// the card button and the badge lights for the suit; the claim card, now in
// colour, sends op 426 00 02, and the reply takes it away and puts out the
// badge. Pictures: build/play-album-*.png.
#include <map>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameMvc/Mediator/Poker/CollectionPokerMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Proxy/Poker/CollectionPokerProxy.h"
#include "NoteRecorder.h"
#include "PushedNotices.h"
#include "RoadFixture.h"
#include "tool/ClientTextSeam.h"
#include "view/Poker/CollectionPoker.h"
#include "view/Poker/CollectionPokerListCell.h"
#include "view/Tab/TabBar.h"
#include "view/layout/VList.h"

using namespace boottest;

namespace {

struct Seen {
    bool badge = false, board = false;
    int32_t deck = -1, suit = 0;
    std::vector<int32_t> cards;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class AlbumRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 300); }
    static bool badge() {
        auto bar = rt::find<RightBottomMediator>();
        auto* button = bar ? dynamic_cast<rt::DisplayObjectContainer*>(bar->cardBtn.get()) : nullptr;
        auto mark = button ? button->getChildByName("iconbitmap") : nullptr;
        return mark && mark->visible();
    }
    // The shown rows of the album, top first.
    static std::vector<std::shared_ptr<CollectionPokerListCell>> rows(const CollectionPokerMediator& album) {
        if (!album.list) return {};
        return album.list->cellsFromTop<CollectionPokerListCell>([](const auto& c) { return c.visible(); });
    }
};

TEST_F(AlbumRoad, TheBadgeTheAlbumOnItsThirdSuitAndTheClaimOfTheSecond) {
    startRoad("album.json");
    const std::string opening = scenarioScript("album.input");
    const size_t quit = opening.rfind("\nquit");
    ASSERT_NE(quit, std::string::npos) << "album.input ends with quit";
    std::map<std::string, Seen> seen;
    runScript(
        opening.substr(0, quit + 1),
        [&](const std::string& file) {
            Seen s;
            s.badge = badge();
            if (auto album = rt::find<CollectionPokerMediator>(); album && album->hasComponent()) {
                s.board = album->isStage();
                s.deck = album->deck();
                s.suit = album->suit();
                for (const auto& row : rows(*album))
                    for (const auto& card : row->cards())
                        if (card->visible() && card->data()) s.cards.push_back(card->data()->id);
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    auto album = rt::find<CollectionPokerProxy>();
    ASSERT_TRUE(album);
    EXPECT_TRUE(album->getCollectInfo(0, 3));
    EXPECT_TRUE(seen["play-album-city.png"].badge);
    const Seen& board = seen["play-album-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_EQ(board.deck, 0);
    EXPECT_EQ(board.suit, 3);
    EXPECT_EQ(board.cards, (std::vector<int32_t>{201, 202}));

    // Suit 2: its one card, short of one copy, and the suit's claim card in grey.
    auto albumBoard = boardOnStage<CollectionPokerMediator>();
    ASSERT_TRUE(albumBoard && albumBoard->suitTabBar);
    play(tapAt(*albumBoard->suitTabBar->getBar(1)) + "wait 800\n");
    EXPECT_EQ(albumBoard->suit(), 2);
    auto shown = rows(*albumBoard);
    ASSERT_EQ(shown.size(), 1u);
    std::vector<std::shared_ptr<CollectionPoker>> suit2;
    for (const auto& card : shown[0]->cards())
        if (card->visible() && card->data()) suit2.push_back(card);
    ASSERT_EQ(suit2.size(), 1u);
    ASSERT_EQ(suit2[0]->data()->id, 209);
    ASSERT_TRUE(shown[0]->suitCard()) << "the row of one card carries the suit's claim card";
    EXPECT_FALSE(shown[0]->suitCard()->filters().empty()) << "grey while a copy is missing";

    // The small king: the pointer over the card shows it, its tap uses it (op 427).
    auto seenNotes = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD, EventConst::TWEEN_DISPLAY_OBJECTT}, "AlbumRoadNotes");
    rt::Facade::getInstance().registerMediator(seenNotes);
    std::string over = tapAt(*suit2[0]).substr(4);
    over.pop_back();
    play("move " + over + " 200\nwait 300\n");
    ASSERT_TRUE(suit2[0]->smallKingBtn && suit2[0]->smallKingBtn->visible()) << "the bag holds a small king";
    play(tapAt(*suit2[0]->smallKingBtn) + "wait 1500\nshot " + std::string(GAME_BINARY_DIR) + "/play-album-king.png\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(427).empty(); }, 10));
    EXPECT_EQ(received(427), std::vector<std::string>{"d1000000"});
    ASSERT_TRUE(pumpAdvancingUntil([&] { return album->getCollectInfo(0, 2); }, 10)) << "op 425 completes the card";
    EXPECT_EQ(besideWorldBuffs(seenNotes->bodies(EventConst::SYSTEM_MESSAGE_ADD)),
              std::vector<std::string>{ClientText::get(7305) + "+10"});
    const auto flights = seenNotes->bodies(EventConst::TWEEN_DISPLAY_OBJECTT);
    ASSERT_EQ(flights.size(), 1u);
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(flights[0].x && flights[0].y);
    EXPECT_EQ((rt::Point{*flights[0].x, *flights[0].y}), hud->getCardBtnCenter())
        << "the copy flies to the card button";
    rt::Facade::getInstance().removeMediator("AlbumRoadNotes");
    EXPECT_TRUE(badge()) << "the suit is complete";

    // The claim card, now in colour, claims the suit; the reply puts the badge out.
    shown = rows(*albumBoard);
    ASSERT_EQ(shown.size(), 1u);
    auto claim = shown[0]->suitCard();
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->filters().empty()) << "the suit is complete";
    play("shot " + std::string(GAME_BINARY_DIR) + "/play-album-claim.png\n");
    play(tapAt(*claim) + "wait 1500\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(426).empty(); }, 10));
    EXPECT_EQ(received(426), std::vector<std::string>{"0002"});
    ASSERT_TRUE(pumpAdvancingUntil([&] { return album->getHasGetInfo(0, 2); }, 10));
    EXPECT_FALSE(shown[0]->suitCard()) << "the reply takes the claim card away";
    EXPECT_FALSE(badge());
    EXPECT_TRUE(game.errors().empty());
    play("quit\n");
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace

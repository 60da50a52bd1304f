// The card album end to end, driven by the input script
// tools/testserver/scenarios/album.input against album.json: the album's
// start lights the card button's badge, the card button opens the album
// on the scene deck's suit 3 with its complete cards. Pictures:
// build/play-album-*.png.
#include <map>

#include "GameMvc/Mediator/Poker/CollectionPokerMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Proxy/Poker/CollectionPokerProxy.h"
#include "RoadFixture.h"
#include "view/Poker/CollectionPokerListCell.h"
#include "view/layout/VList.h"

using namespace boottest;

namespace {

// The album's state at one picture. Deck starts at -1 because 0 is a real deck, the one this test
// expects; a closed album therefore can't pass for deck 0.
struct Seen {
    bool badge = false, board = false;
    int32_t deck = -1, suit = 0;
    std::vector<int32_t> cards;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class AlbumRoad : public RoadFixture {};

TEST_F(AlbumRoad, TheBadgeAndTheAlbumOnItsThirdSuit) {
    startRoad("album.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("album.input"),
        [&](const std::string& file) {
            Seen s;
            // The badge is a child of the button, so the button has to be a container before it
            // can be searched by name; if any step finds nothing, badge stays false.
            if (auto bar = rt::find<RightBottomMediator>(); bar && bar->cardBtn)
                if (auto* button = dynamic_cast<rt::DisplayObjectContainer*>(bar->cardBtn.get()))
                    if (auto badge = button->getChildByName("iconbitmap")) s.badge = badge->visible();
            if (auto album = rt::find<CollectionPokerMediator>(); album && album->hasComponent()) {
                s.board = album->isStage();
                s.deck = album->deck();
                s.suit = album->suit();
                // Walks the visible rows from the top and the cards within each row, so the ids
                // come out in reading order. Hidden cards and those without data are left out,
                // which makes the list exactly what a player sees filled.
                if (album->list)
                    for (const auto& row :
                         album->list->cellsFromTop<CollectionPokerListCell>([](const auto& c) { return c.visible(); }))
                        for (const auto& card : row->cards())
                            if (card->visible() && card->data()) s.cards.push_back(card->data()->id);
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    auto album = rt::find<CollectionPokerProxy>();
    // Fatal, since the next line dereferences the proxy.
    ASSERT_TRUE(album);
    // Deck 0 and suit 3 are the same pair the board is expected to open on below.
    EXPECT_TRUE(album->getCollectInfo(0, 3));
    EXPECT_TRUE(seen["play-album-city.png"].badge);
    const Seen& board = seen["play-album-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_EQ(board.deck, 0);
    EXPECT_EQ(board.suit, 3);
    // Order counts as well as content: 201 has to come before 202, and no third card may show.
    EXPECT_EQ(board.cards, (std::vector<int32_t>{201, 202}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

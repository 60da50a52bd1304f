// The album board on the headless display tree: what it opens on, the
// cards (grey share, label, kings, tips and find path by the gate reached),
// the claim card of a suit, the deck follow-up, and the fly-in of a card
// whose count changed.
#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "ClientFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/Mediator/Poker/CollectionPokerMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Poker/CollectionPoker.h"
#include "view/Poker/CollectionPokerListCell.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/TipText.h"
#include "view/layout/VList.h"

namespace hud {
namespace {

// Tests use this fixture in two ways: open() shows the whole board on the stage, while view()
// builds one card that never joins the board, so a king tap on it is recorded here and is not
// handled by the board.
class AlbumBoard : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        testsupport::registerLibrary("pokerSwf");
        guide()->openStr = openString({18, 31});
        board = rt::find<CollectionPokerMediator>();
        ASSERT_TRUE(board);
        board->initAssets();
        // A second recorder beside the base's one: shown->clear() drops these four notices and
        // leaves the badge changes that badges() reads. TearDown removes it by the same name.
        shown = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::HIDE_UI, EventConst::TASK_SEARCH_FOR_START,
                                     EventConst::PAUSED_ANIMATION_MOBILE, EventConst::TWEEN_DISPLAY_OBJECTT},
            "AlbumBoardNotes");
        rt::Facade::getInstance().registerMediator(shown);
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("AlbumBoardNotes");
        AlbumTest::TearDown();
    }
    // A failed ASSERT in here ends only this helper; the calling test still runs on.
    void open() {
        UIConstWrapper album(&GameConst::POKER_CONST);
        send(EventConst::SHOW_UI, album);
        advance(100);
        ASSERT_TRUE(board->isStage());
    }
    // The cells of the list, from the top.
    std::vector<std::shared_ptr<CollectionPokerListCell>> rows() const {
        return board->list->cellsFromTop<CollectionPokerListCell>([](const auto& c) { return c.visible(); });
    }
    // The card views the list shows, in order.
    std::vector<int32_t> shownIds() const {
        // Card views that are hidden or hold no data are skipped, so a row with one card gives one
        // id. The claim card is reached through suitCard() and does not appear here.
        std::vector<int32_t> out;
        for (const auto& row : rows())
            for (const auto& card : row->cards())
                if (card->visible() && card->data()) out.push_back(card->data()->id);
        return out;
    }
    // The click goes straight to the object and carries no position, so a tap succeeds even where
    // something else covers the target. Reach by pointer is tested apart, with hitTarget.
    static void tap(rt::DisplayObject& target) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true);
        target.dispatchEvent(e);
    }
    // A card view showing the card, after the king flags and gate reached.
    std::shared_ptr<CollectionPoker> view(int32_t id, int32_t maxNote, bool smallKing, bool bigKing = false) {
        // Both flags are static and shared by all cards, and nothing here puts them back. They are
        // therefore both set on each call, before setData hands the card its data.
        CollectionPokerVO::HAS_SMALL_KING = smallKing;
        CollectionPokerVO::HAS_BIG_KING = bigKing;
        auto card = std::make_shared<CollectionPoker>();
        card->setData(album->getPokerByID(id), maxNote);
        // Emptied for each new view, so an empty list after a tap means that this view reported no
        // king.
        kingTaps.clear();
        kingListener.listen(*card, CollectionPoker::USE_KING, [this](rt::Event& e) {
            if (const auto* event = e.as<GameEvent>())
                kingTaps.push_back(std::any_cast<CollectionPokerVOPtr>(event->data)->id);
        });
        return card;
    }

    std::shared_ptr<CollectionPokerMediator> board;
    std::shared_ptr<testsupport::NoteRecorder> shown;
    std::vector<int32_t> kingTaps;  // the cards whose king was tapped on the last view()
    // A member, so that the listener outlives view() and is still there when the test taps the
    // king.
    rt::ListenerScope kingListener;
};

TEST_F(AlbumBoard, OpensOnTheSceneDecksThirdSuitWithoutPausingTheScene) {
    open();
    EXPECT_EQ(board->deck(), 0);
    EXPECT_EQ(board->suit(), 3);
    ASSERT_TRUE(board->suitTabBar);
    ASSERT_EQ(board->suitTabBar->tabCount(), 4);
    std::vector<bool> visible;
    for (int i = 0; i < 4; ++i) visible.push_back(board->suitTabBar->getBar(i)->visible());
    // Tab i stands for suit i + 1, so suits 2 and 3 have visible tabs here. The tab of suit 4 is
    // hidden although card 203 belongs to it; later tests reach that suit with selectSuitTab(3).
    EXPECT_EQ(visible, (std::vector<bool>{false, true, true, false}));
    ASSERT_TRUE(board->menuTabBar);
    EXPECT_TRUE(board->menuTabBar->getBar(0)->visible());
    EXPECT_TRUE(board->menuTabBar->getBar(1)->visible());
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(board->titleText(), ClientText::get(9500));
    // The recorder was registered before open(), so a pause sent during the opening would be
    // counted.
    EXPECT_EQ(shown->count(EventConst::PAUSED_ANIMATION_MOBILE), 0u);
    ASSERT_TRUE(board->guideMc);
    EXPECT_FALSE(board->allMC->visible());

    // The people deck keeps the suit tab; its third suit has no cards.
    send(EventConst::POKER_TABBAR_SELECTEDINDEX, 1);
    advance(50);
    EXPECT_EQ(board->deck(), 1);
    EXPECT_EQ(board->suit(), 3);
    EXPECT_TRUE(shownIds().empty());
    board->selectSuitTab(1);
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{103, 104}));
}

// The tutorial's anchor over the first card's place takes no pointer: the
// pointer over the first card reaches the card (its king, tooltip and find
// path).
TEST_F(AlbumBoard, ThePointerOverTheFirstCardReachesTheCard) {
    open();
    const auto shownRows = rows();
    ASSERT_FALSE(shownRows.empty());
    const auto& card = shownRows[0]->cards().front();
    rt::Stage* stage = card->stage();
    ASSERT_TRUE(stage && board->guideMc);
    // The box is taken in stage coordinates because hitTarget is asked on the stage; the probe is
    // the middle of the card.
    const rt::Rect box = card->getBounds(stage);
    const rt::DisplayObject* hit = stage->hitTarget(box.x + box.width / 2, box.y + box.height / 2);
    bool onCard = false;
    // The hit may be a child of the card, so the parents are walked up to the root. With no hit
    // the loop does not run and onCard stays false.
    for (const rt::DisplayObject* o = hit; o; o = o->parent()) onCard = onCard || o == card.get();
    EXPECT_TRUE(onCard) << "the pointer reaches " << (hit ? hit->name() : "nothing");
}

TEST_F(AlbumBoard, ACardIsGreyFromTheTopForTheShareStillMissing) {
    auto card = album->getPokerByID(203);  // target 3
    // (count, the first grey row from the bottom is above it): none, a third, all.
    const struct {
        uint32_t count;
        bool topGrey, bottomGrey;
    } cases[] = {{0, true, true}, {1, true, false}, {3, false, false}, {5, false, false}};
    auto grey = [](const rt::BitmapData& face, int y) {
        // Grey means equal red, green and blue; alpha is ignored. 0xff808080 passes, 0xff4080c0
        // does not. A neutral colour in the artwork would pass too, so the column has to cross
        // coloured parts.
        const uint32_t p = face.getPixel32(68, y);  // the middle column, through the sky and the hill
        return ((p >> 16) & 0xff) == ((p >> 8) & 0xff) && ((p >> 8) & 0xff) == (p & 0xff);
    };
    for (const auto& c : cases) {
        card->currentNum = c.count;
        auto face = CollectionPoker::face(*card);
        ASSERT_TRUE(face);
        EXPECT_EQ(grey(*face, 40), c.topGrey) << c.count;
        EXPECT_EQ(grey(*face, 130), c.bottomGrey) << c.count;
    }
}

TEST_F(AlbumBoard, TheSmallKingAndTheFindPathFollowTheGateReached) {
    auto card = album->getPokerByID(203);  // gate 1003
    card->findPath = "2,1003,1";
    const std::string find = ClientText::get(9522), notPassed = ClientText::get(9523);
    // For an ordinary gate the king needs maxNote >= gate, the find path maxNote > gate: at gate
    // 1003, 1003 gives the king alone and 1004 gives both. Gate 103 is above both hero values, 5
    // and 3, so its find path cannot come from that comparison, and its king stays off in both
    // rows.
    const struct {
        const char* what;
        int32_t gate, maxNote;
        bool smallKing, kingEnabled, findPath;
        uint32_t kingLine;  // the text after the king's own line; 0 none
    } cases[] = {
        {"passed", 1003, 1004, true, true, true, 0},
        {"reached, not passed", 1003, 1003, true, true, false, 0},
        {"not reached", 1003, 1002, true, false, false, 9507},
        {"no small king", 1003, 1004, false, false, true, 9504},
        {"hero gate, father passed", 103, 5, true, false, true, 9507},
        {"hero gate, father not passed", 103, 3, true, false, false, 9507},
    };
    for (const auto& c : cases) {
        // This changes the album's own entry, not a copy, so the gate is set back to 1003 after
        // the loop.
        card->gateID = c.gate;
        auto v = view(203, c.maxNote, c.smallKing);
        ASSERT_TRUE(v->smallKingBtn) << c.what;
        EXPECT_EQ(v->smallKingEnabled(), c.kingEnabled) << c.what;
        EXPECT_EQ(v->findPathOffered(), c.findPath) << c.what;
        const std::string kingTip = TipText::get(*v->smallKingBtn);
        EXPECT_EQ(kingTip.find(ClientText::get(9503)), 0u) << c.what;
        // The king's own line comes first; a break follows just when a reason is added, so
        // kingLine counts here only as zero or not zero.
        EXPECT_EQ(kingTip.find("<br>") != std::string::npos, c.kingLine != 0) << c.what;
        EXPECT_EQ(TipText::get(*v->bg), card->tip + "<br>" + (c.findPath ? find : notPassed)) << c.what;

        shown->clear();
        requests();
        tap(*v->bg);
        EXPECT_EQ(shown->count(EventConst::TASK_SEARCH_FOR_START), c.findPath ? 1u : 0u) << c.what;
        tap(*v->smallKingBtn);
        EXPECT_EQ(kingTaps, c.kingEnabled ? std::vector<int32_t>{203} : std::vector<int32_t>{}) << c.what;
    }
    // The find path hides the album and walks to the target of the first three numbers.
    card->gateID = 1003;
    auto v = view(203, 1004, true);
    shown->clear();
    tap(*v->bg);
    EXPECT_EQ(shown->bodies(EventConst::HIDE_UI), std::vector<std::string>{"CollectionPokerMediator"});
    // From "2,1003,1" the first two numbers fill the first two fields, the third number goes to
    // the last field, and the field between them stays 0.
    EXPECT_EQ(shown->bodies(EventConst::TASK_SEARCH_FOR_START), (std::vector<TaskSearchBody>{{2, 1003, 0, 1}}));
    // A text without a first number above 0 does nothing.
    card->findPath = "通关掉落";
    v = view(203, 1004, true);
    shown->clear();
    tap(*v->bg);
    // All four recorded notices are covered, so the album is not asked to hide either.
    EXPECT_EQ(shown->notes.size(), 0u);

    // A complete scene card has no king, tip or find path.
    card->currentNum = card->maxNum;
    // The gate is passed and a small king is held, so only the full count can explain the missing
    // button.
    v = view(203, 1004, true);
    EXPECT_FALSE(v->smallKingBtn);
    EXPECT_EQ(TipText::get(*v->bg), "");
    EXPECT_FALSE(v->findPathOffered());
}

TEST_F(AlbumBoard, APeopleCardOffersTheBigKingUntilDoubled) {
    auto card = album->getPokerByID(101);
    // A maxNote of 0 shows that the big king, unlike the small one, does not depend on the gate
    // reached.
    auto v = view(101, 0, false, true);
    ASSERT_TRUE(v->bigKingBtn);
    EXPECT_FALSE(v->bigKingBtn->visible());
    // Enabled and visible are separate: the button can be used from the start but shows only after
    // the roll over, and the tap hides it again.
    EXPECT_TRUE(v->bigKingEnabled());
    EXPECT_EQ(TipText::get(*v->bg), card->tip);
    EXPECT_EQ(v->label->htmlText().find("×2"), std::string::npos);
    v->dispatchEvent(rt::MouseEvent::ROLL_OVER, false);
    EXPECT_TRUE(v->bigKingBtn->visible());
    tap(*v->bigKingBtn);
    EXPECT_EQ(kingTaps, std::vector<int32_t>{101});
    EXPECT_FALSE(v->bigKingBtn->visible());

    // Without a big king the button still exists, with a second tip line, but its tap reports
    // nothing.
    v = view(101, 0, false, false);
    EXPECT_FALSE(v->bigKingEnabled());
    EXPECT_EQ(TipText::get(*v->bigKingBtn), ClientText::get(9501) + "<br>" + ClientText::get(9502));
    tap(*v->bigKingBtn);
    EXPECT_TRUE(kingTaps.empty());

    card->isDouble = true;
    // The big king flag is on again, so the button is gone because the card is doubled and not for
    // want of a king.
    v = view(101, 0, false, true);
    EXPECT_FALSE(v->bigKingBtn);
    EXPECT_NE(v->label->htmlText().find("×2"), std::string::npos);
}

TEST_F(AlbumBoard, TheClaimCardOfASuitAndItsReward) {
    open();
    board->selectSuitTab(3);  // suit 4: one card, 203
    ASSERT_EQ(shownIds(), std::vector<int32_t>{203});
    auto claim = rows()[0]->suitCard();
    ASSERT_TRUE(claim);
    // Suit 4 has one card in place 0, so the claim card takes the next place, 1.
    EXPECT_EQ(claim->x(), CollectionPokerListCell::cardX(1));
    EXPECT_FALSE(claim->filters().empty()) << "grey while the suit is incomplete";
    EXPECT_EQ(TipText::get(*claim), ClientText::get(9509));
    // Discards what opening the board sent, so that the check after the tap sees only the tap's
    // own requests.
    requests();
    tap(*claim);
    EXPECT_TRUE(requests().empty());

    // The count in the packet is the new total, not an increase: 3 meets the target of 3 and
    // completes the suit.
    reply(POKER_HAVE, haveBody({203, 3}));  // the board redraws at once
    // Fetched again because the redraw may have replaced the claim card.
    claim = rows()[0]->suitCard();
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->filters().empty());
    EXPECT_EQ(TipText::get(*claim), ClientText::get(9527));
    tap(*claim);
    // The body is two bytes, the deck (0) and then the suit (4), and the reply carries the same
    // pair.
    EXPECT_EQ(requests(), (std::vector<Sent>{{POKER_GET_REWARD, {0, 4}}}));

    reply(POKER_GET_REWARD, Fields().byte(0).byte(4));
    EXPECT_FALSE(rows()[0]->suitCard());
    EXPECT_EQ(badges().back(), 0);
}

TEST_F(AlbumBoard, AKingTappedOnTheBoardIsUsedOnItsCard) {
    // Equal to the gate of card 203, which is just enough to enable the small king.
    rt::find<MapGateProxy>()->maxNote = 1003;
    open();
    // Set after open() and before the tab is chosen, so that the flag is in place when card 203 is
    // put on show.
    CollectionPokerVO::HAS_SMALL_KING = true;  // the bag's count aside
    board->selectSuitTab(3);
    ASSERT_EQ(shownIds(), std::vector<int32_t>{203});
    const auto cards = rows()[0]->cards();
    ASSERT_TRUE(cards[0]->smallKingEnabled());
    requests();
    tap(*cards[0]->smallKingBtn);
    // The body is the card id as a four-byte integer, low byte first: 203 fits in the first byte
    // and the rest are 0.
    EXPECT_EQ(requests(), (std::vector<Sent>{{USED_KING, {203, 0, 0, 0}}}));
}

// The board is never opened here: the fly-in has to work while the album is closed.
TEST_F(AlbumBoard, AChangedCountFliesAFullColourCopyToTheCardButton) {
    const struct {
        int32_t before, now;
        bool effect;
    } cases[] = {{0, 1, false}, {2, 3, true}};
    for (const auto& c : cases) {
        // Written straight into the album, so the packet that follows is the only change
        // announced: 0 to 1 leaves the card incomplete, 2 to 3 completes it.
        album->getPokerByID(203)->currentNum = uint32_t(c.before);
        shown->clear();
        reply(POKER_HAVE, haveBody({203, c.now}));
        const auto tweens = shown->bodies(EventConst::TWEEN_DISPLAY_OBJECTT);
        ASSERT_EQ(tweens.size(), 1u) << c.now;
        auto view = std::dynamic_pointer_cast<CollectionPoker>(tweens[0].target);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->data()->currentNum, view->data()->maxNum) << "the copy is drawn full";
        // The copy needs data of its own; filling it up through the shared entry would make the
        // album's card look complete at a count of 1.
        EXPECT_NE(view->data(), album->getPokerByID(203));
        EXPECT_EQ(album->getPokerByID(203)->currentNum, uint32_t(c.now));
        EXPECT_EQ(tweens[0].sDelay, 1.0);
        EXPECT_EQ(tweens[0].scaleX, 0.1);
        EXPECT_EQ(tweens[0].alpha, 0.2);
        // A plain copy has at most four children, so a fifth shows that the completion clip was
        // added.
        EXPECT_EQ(view->numChildren() > 4, c.effect) << "the completion clip on top";
        // The end of the flight must let go of the card's data. The pointer held by this test
        // keeps the view alive for the check.
        tweens[0].onComplete();
        EXPECT_FALSE(view->data());
    }
    // Without the album's library there is no fly-in.
    rt::unregisterSkinLibrary("pokerSwf");
    shown->clear();
    // The last case left the count at 3, so 1 is again a change, and the missing flight is due to
    // the library alone. SetUp registers the library anew for the next test.
    reply(POKER_HAVE, haveBody({203, 1}));
    EXPECT_EQ(shown->count(EventConst::TWEEN_DISPLAY_OBJECTT), 0u);
}

}  // namespace
}  // namespace hud

// The corps battle lobby: the phase countdown on the fake clock, the five
// lobby replies byte for byte, the bracket board's redraw, the signed-up
// list and its board, and the sign-up board's tap guard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorpsBytes.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameMvc/Mediator/ArmyGroup/ArmyFightLookBoardMediator.h"
#include "GameMvc/Mediator/ArmyGroup/ArmyFightSignBoardMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsFightListMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "WireFixture.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/ArmyFightLookListCell.h"
#include "view/layout/VList.h"

namespace {

using namespace corpstest;
using hud::Sent;

// Feeds the lobby replies into the shared CorpsBattleProxy and follows its state into the notes
// and the three boards. SetUp loads the skins, shows the HUD and then makes "Wolves" the own
// corps, a name the bracket and sign-up tests rely on. The builders write the optional fields only
// when their flag or phase calls for them, as the handlers read them. Time moves only through
// advance, so the countdowns can be checked tick by tick. ticks() and requests() both empty what
// they return, so each check sees what came since the last one.
class CorpsBattle : public hud::WireTest {
protected:
    // The member in the corps body has the same name as the own general, and the request list is
    // drained last so that the start-up traffic does not count.
    void SetUp() override {
        WireTest::SetUp();
        for (const char* lib : {"corpsFightListSwf", "armyFightSignSwf"})
            rt::registerSkinLibrary(lib,
                                    rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/" + lib + ".xml"));
        showHud();
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).name = "Me";
        Corps c;
        c.name = "Wolves";
        c.level = 5;
        c.members = {{"Me", 1, 1}};
        feed(2055, ownCorps(1, 1, c));
        times = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::UPDATE_CORPS_BATTLE_TIME, EventConst::UPDATA_ARMY_FIGHT_BTN_STATE},
            "CorpsBattleTimes");
        rt::Facade::getInstance().registerMediator(times);
        battle = rt::find<CorpsBattleProxy>();
        ASSERT_TRUE(battle);
        requests();
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // The countdown values sent since the last call.
    std::vector<int32_t> ticks() {
        // The values are copied out before the clear, because the pointers from named() refer to
        // the notes about to be removed.
        std::vector<int32_t> out;
        for (const auto* n : times->named(EventConst::UPDATE_CORPS_BATTLE_TIME))
            if (const int32_t* v = n->body(EventConst::UPDATE_CORPS_BATTLE_TIME)) out.push_back(*v);
        times->notes.clear();
        return out;
    }
    // Phases 1 to 4 carry their seconds. In any other phase the body ends after the phase byte and
    // the seconds passed in are ignored.
    Fields period(const std::string& winner, int phase, int seconds) {
        Fields f;
        f.str(winner).byte(phase);
        if (phase >= 1 && phase <= 4) f.intv(seconds);
        return f;
    }
    // One bracket slot as the server counts them, from 1. win means something only when hasResult
    // is set.
    struct Entry {
        int slot;
        std::string name;
        bool hasResult = false, win = false;
    };
    // The win byte is written for entries with a result and left out for the others, so the
    // entries differ in length. The number of entries goes out as a single byte.
    Fields bracket(bool running, int turn, const std::vector<Entry>& entries) {
        Fields f;
        f.byte(running ? 1 : 0).byte(turn).byte(int(entries.size()));
        for (const auto& e : entries) {
            f.byte(e.slot).str(e.name).byte(e.hasResult ? 1 : 0);
            if (e.hasResult) f.byte(e.win ? 1 : 0);
        }
        return f;
    }
    // Takes name and level pairs in the server's order. The proxy is the one that moves the own
    // corps to the front.
    Fields signedUp(const std::vector<std::pair<std::string, int>>& corps) {
        Fields f;
        f.intv(int32_t(corps.size()));
        for (const auto& [name, level] : corps) f.str(name).byte(level);
        return f;
    }
    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. The callers
    // assert the pointer themselves before they use it.
    std::shared_ptr<CorpsFightListMediator> openBoard() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CORPS_FIGHT_LIST_CONST));
        advance(100);
        auto board = rt::find<CorpsFightListMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }

    std::shared_ptr<testsupport::NoteRecorder> times;
    std::shared_ptr<CorpsBattleProxy> battle;
};

// Each case starts a countdown from a reply and lets it run out before the next one begins.
TEST_F(CorpsBattle, ThePhaseCountdownsRunOnTheFakeClock) {
    struct Case {
        int phase, seconds;
        // atOnce holds what arrives with the reply, later what the timer sends. Phase 1 with 3 s
        // sends 3 at once, then 2, 1 and 0.
        std::vector<int32_t> atOnce, later;
    };
    // Phase 2 differs from the others: it does not send its starting value, and its first note is
    // the 2 after one second. A time of 0 or below sends a single 0 and starts no timer.
    for (const Case& c : {Case{1, 3, {3}, {2, 1, 0}}, Case{3, 3, {3}, {2, 1, 0}}, Case{4, 2, {2}, {1, 0}},
                          Case{2, 3, {}, {2, 1, 0}}, Case{1, 0, {0}, {}}, Case{4, -5, {0}, {}}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", " << c.seconds << " s");
        feed(561, period("Bears", c.phase, c.seconds));
        EXPECT_EQ(ticks(), c.atOnce);
        EXPECT_EQ(battle->state, c.phase);
        // The proxy keeps the seconds as received, even -5, while the note for that case says 0.
        EXPECT_EQ(battle->countDown(c.phase), c.seconds);
        std::vector<int32_t> later;
        // Six seconds are more than the longest countdown here, so a timer that ran on past 0
        // would show up as extra values.
        for (int i = 0; i < 6; ++i) {
            advance(1001);
            for (int32_t v : ticks()) later.push_back(v);
        }
        EXPECT_EQ(later, c.later);
        EXPECT_FALSE(battle->counting());
    }
    EXPECT_EQ(battle->winerName, "Bears");
}

TEST_F(CorpsBattle, ALongFrameSendsTheMissedTicksAndANewValueReplacesTheRunningOne) {
    feed(561, period("", 1, 10));
    EXPECT_EQ(ticks(), std::vector<int32_t>{10});
    // One frame of four seconds: four ticks at once, each with its value.
    rt::Runtime::get().setFrameRate(0.25);
    // At a quarter of a frame per second one frame lasts 4 s, so the timer gets this whole stretch
    // in a single step. It has to make up the ticks one by one, 9, 8, 7 and 6, and not jump
    // straight to 6.
    advance(4000);
    // Back to the usual rate, so the steps below are made of short frames again.
    rt::Runtime::get().setFrameRate(30);
    EXPECT_EQ(ticks(), (std::vector<int32_t>{9, 8, 7, 6}));
    // A phase outside 1-4 carries no seconds and leaves the countdown running.
    feed(561, period("X", 5, 0));
    EXPECT_EQ(battle->state, 5);
    EXPECT_TRUE(battle->counting());
    // Another phase's value replaces the countdown: one timer for all four.
    feed(561, period("X", 3, 2));
    EXPECT_EQ(ticks(), std::vector<int32_t>{2});
    advance(5000);
    // The 5 s would have been enough for several ticks of the old countdown. Only 1 and 0 arrive,
    // so the one that started at 10 is gone.
    EXPECT_EQ(ticks(), (std::vector<int32_t>{1, 0}));
    // The stored seconds of a phase are its starting value. The ticks do not count them down, and
    // the new phase did not touch them.
    EXPECT_EQ(battle->signupCountDown, 10);
    EXPECT_EQ(battle->signupEnabledCountDown, 2);
}

// Walks one proxy through the replies in sequence, so each block builds on the state left by the
// one before.
TEST_F(CorpsBattle, TheRepliesMoveTheLobbyState) {
    feed(560, Fields().byte(1));
    EXPECT_TRUE(battle->isStart);
    ASSERT_EQ(times->count(EventConst::UPDATA_ARMY_FIGHT_BTN_STATE), 1u);
    EXPECT_TRUE(*times->first(EventConst::UPDATA_ARMY_FIGHT_BTN_STATE)->body(EventConst::UPDATA_ARMY_FIGHT_BTN_STATE));

    // The win byte comes only with a result.
    feed(696, bracket(false, 3, {{5, "Wolves", true, true}, {19, "Bears"}, {7, "Cats", true, false}}));
    EXPECT_FALSE(battle->isStart);
    EXPECT_EQ(battle->currentTurn, 3);
    ASSERT_TRUE(battle->battleList);
    ASSERT_EQ(battle->battleList->size(), 3u);
    EXPECT_TRUE((*battle->battleList)[0].isWin);
    EXPECT_EQ((*battle->battleList)[1].corpsName, "Bears");
    EXPECT_FALSE((*battle->battleList)[1].hasResult);
    EXPECT_TRUE((*battle->battleList)[2].hasResult);
    EXPECT_FALSE((*battle->battleList)[2].isWin);

    // A short body changes nothing.
    Fields cut;
    // Promises two entries but stops in the first, right after the byte that announces a result.
    // The turn is 2 in this body, so the 3 found below proves that nothing was stored.
    cut.byte(1).byte(2).byte(2).byte(1).str("A").byte(1);
    feed(696, cut);
    EXPECT_EQ(battle->currentTurn, 3);

    // A successful sign-up before any list only sets the flag.
    feed(693, Fields().byte(1));
    EXPECT_TRUE(battle->isSignup);
    // With no list to add to, the handler does not invent one holding just the own corps.
    EXPECT_FALSE(battle->signupList);

    // The own corps named third comes first, in green; markup in names stays text.
    feed(562, signedUp({{"A<b>", 3}, {"Bears", 4}, {"Wolves", 5}, {"Cats", 2}}));
    ASSERT_TRUE(battle->signupList);
    const auto& list = *battle->signupList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "<font color=\"#00ff00\">Wolves</font>");
    EXPECT_EQ(list[0].level, "<font color=\"#00ff00\">Lv.5</font>");
    EXPECT_EQ(list[1].name, "A&lt;b&gt;");
    EXPECT_EQ(list[1].level, "Lv.3");
    // The flag comes from the list itself: it is set when the own corps is in it and cleared by
    // the next list, which has Bears alone.
    EXPECT_TRUE(battle->isSignup);
    EXPECT_EQ(battle->signupTexts.front(), "<font color=\"#00ff00\">Wolves Lv.5</font>");
    EXPECT_EQ(battle->signupTexts[1], "A&lt;b&gt; Lv.3");

    feed(562, signedUp({{"Bears", 4}}));
    EXPECT_FALSE(battle->isSignup);
    feed(693, Fields().byte(0));
    EXPECT_FALSE(battle->isSignup) << "a failure changes nothing";
    // Now there is a list, so a successful sign-up puts the own corps in front of Bears, and 1
    // entry becomes 2.
    feed(693, Fields().byte(1));
    ASSERT_EQ(battle->signupList->size(), 2u);
    EXPECT_EQ(battle->signupList->front().corpsName, "Wolves");
}

TEST_F(CorpsBattle, TheBoardDrawsTheBracket) {
    auto board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText(), ClientText::get(CorpsFightListMediator::TITLE));
    EXPECT_FALSE(board->tip_mc->visible());
    // Both cases run on the open board. The second leaves its bracket there for the slot checks
    // that follow.
    struct Case {
        const char* what;
        int turn;
        std::vector<Entry> entries;
        bool failed;
    };
    // In the second case slots 31 and 0 also name the own corps but must not count, so the won
    // slot 5 decides alone.
    for (const Case& c : {Case{"won 5, then 19 open", 3, {{5, "Wolves", true, true}, {19, "Wolves"}}, true},
                          Case{"only 5 won", 3, {{5, "Wolves", true, true}, {31, "Wolves"}, {0, "Wolves"}}, false}}) {
        SCOPED_TRACE(c.what);
        feed(696, bracket(true, c.turn, c.entries));
        EXPECT_EQ(battle->isFailed, c.failed);
    }
    // The server's slots count from 1 and the array from 0, so slot 5 is found at index 4.
    const auto& s5 = board->slots[4];
    EXPECT_EQ(s5.label->text(), "Wolves");
    EXPECT_EQ(s5.item->currentFrame(), CorpsFightListMediator::FRAME_OWN);
    EXPECT_EQ(s5.line->currentFrame(), CorpsFightListMediator::LINE_WON);
    EXPECT_TRUE(s5.winflag->visible());
    // The first case had put the own corps into slot 19. The second bracket does not name that
    // slot, so its label has to be cleared.
    EXPECT_EQ(board->slots[18].label->text(), "") << "the redraw starts from empty slots";

    // The current turn's range wins over the own look; other slots plain.
    feed(696, bracket(true, 3, {{19, "Wolves"}, {20, "Bears", true, false}, {2, "Cats", true, true}}));
    // Slots 19 and 20 belong to turn 3 and get the turn's frame, although 19 is the own corps.
    // Slot 2 is outside that range and not the own corps, so it stays plain despite its win.
    EXPECT_EQ(board->slots[18].item->currentFrame(), CorpsFightListMediator::FRAME_TURN);
    EXPECT_EQ(board->slots[19].item->currentFrame(), CorpsFightListMediator::FRAME_TURN);
    EXPECT_EQ(board->slots[19].line->currentFrame(), 1) << "a loss leaves the line plain";
    EXPECT_FALSE(board->slots[19].winflag->visible());
    EXPECT_EQ(board->slots[1].item->currentFrame(), 1);
    EXPECT_EQ(board->slots[4].item->currentFrame(), 1);
    EXPECT_EQ(board->slots[4].label->text(), "");
    feed(696, bracket(true, 7, {{19, "Wolves"}}));
    EXPECT_EQ(board->slots[18].item->currentFrame(), CorpsFightListMediator::FRAME_OWN) << "turn 7 marks nothing";
}

// Takes one board through phases 1, 2 and 3 without reopening it, so each step also checks that
// the widgets of the phase before are hidden again.
TEST_F(CorpsBattle, TheBoardShowsThePhaseTheTipAndSends) {
    auto board = openBoard();
    ASSERT_TRUE(board);
    feed(696, bracket(false, 0, {}));
    // The own corps is not in this list, so the board offers the sign-up button and hides the
    // flag.
    feed(562, signedUp({{"Bears", 4}, {"Cats", 2}, {"Dogs", 3}}));
    EXPECT_TRUE(board->signupBtn->visible());
    EXPECT_FALSE(board->signupFlag->visible());
    ASSERT_EQ(board->listBox->numChildren(), 3);
    EXPECT_EQ(board->listBox->getChildAt(1)->x(), CorpsFightListMediator::TIP_COLUMN) << "two a line";
    // The names fill rows of two, so the third one, index 2, starts the second row.
    EXPECT_EQ(board->listBox->getChildAt(2)->y(), CorpsFightListMediator::TIP_ROW);

    feed(561, period("Bears", 1, 3));
    EXPECT_TRUE(board->signupInfoTxt->visible());
    EXPECT_FALSE(board->enterBtn->visible());
    EXPECT_EQ(board->winerName->text(), "Bears");
    EXPECT_NE(board->signupTimeTxt->text().find("00:00:03"), std::string::npos) << board->signupTimeTxt->text();
    tapAt(*board->signupBtn);
    advance(20);
    // The tap sends the request and nothing more. The button gives way to the flag once the 693
    // reply reports success.
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{693, {}}}));
    feed(693, Fields().byte(1));
    EXPECT_TRUE(board->signupFlag->visible());
    EXPECT_FALSE(board->signupBtn->visible());

    feed(561, period("Bears", 2, 90));
    EXPECT_TRUE(board->enterBtn->visible());
    EXPECT_TRUE(board->nextCountDown->visible()) << "signed up, not failed, not the final";
    // Slot 29 in turn 1 is the final. The countdown to the next turn goes away even though the own
    // corps is still in.
    feed(696, bracket(true, 1, {{29, "Wolves"}}));
    EXPECT_FALSE(board->nextCountDown->visible()) << "the final has no next turn";
    feed(696, bracket(true, 3, {{17, "Wolves", true, false}}));
    EXPECT_FALSE(board->nextCountDown->visible()) << "the own corps is out";
    advance(1001);
    // The three replies since phase 2 began took 20 ms each, which makes 1061 ms with this step.
    // That is one tick, so 90 s become 89 s, or 01:29.
    EXPECT_EQ(board->nextTime->text(), "01:29");
    tapAt(*board->enterBtn);
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{550, {}}}));
    feed(561, period("Bears", 3, 5));
    EXPECT_FALSE(board->signupInfoTxt->visible());
    EXPECT_FALSE(board->signupBtn->visible());
    EXPECT_FALSE(board->signupFlag->visible());
}

// Covers the tap guard on the sign-up board, then uses that board's look button to open the list
// of corps.
TEST_F(CorpsBattle, TheSignUpBoardIgnoresASecondTapWithinHalfASecond) {
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ARMY_FIGHT_SIGN_CONST));
    advance(100);
    auto sign = rt::find<ArmyFightSignBoardMediator>();
    ASSERT_TRUE(sign && sign->isStage() && sign->sureBtn);
    // Opening the board may send requests of its own; they are drained so that the taps are
    // counted alone.
    requests();
    tapAt(*sign->sureBtn);
    advance(200);
    tapAt(*sign->sureBtn);
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{693, {}}}));
    // This makes 620 ms since the first tap but 420 ms since the second. The third tap goes
    // through, so an ignored tap must not start the half second anew.
    advance(400);
    tapAt(*sign->sureBtn);
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{693, {}}})) << "after 500 ms it sends again";

    // The signed-up list board asks at each showing and pairs the corps.
    tapAt(*sign->lookBtn);
    advance(100);
    auto look = rt::find<ArmyFightLookBoardMediator>();
    ASSERT_TRUE(look && look->isStage() && look->list);
    // The request goes out when the board is shown, not with the first reply, so a board opened
    // later asks for a current list.
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{562, {}}}));
    // Five corps make three rows of two. The own corps moves to the front, which gives Wolves and
    // A, then B and C, then D alone.
    feed(562, signedUp({{"A", 1}, {"B", 2}, {"Wolves", 5}, {"C", 3}, {"D", 4}}));
    // The filter leaves out hidden cells, so the count is that of the rows a player sees.
    auto rows = look->list->cellsFromTop<ArmyFightLookListCell>([](const auto& c) { return c.visible(); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0]->name1->text().find("Wolves Lv.5"), std::string::npos);
    EXPECT_EQ(rows[0]->name2->text(), "A Lv.1");
    EXPECT_EQ(rows[2]->name1->text(), "D Lv.4");
    EXPECT_EQ(rows[2]->name2->text(), "") << "an odd last corps stands alone";
}

}  // namespace

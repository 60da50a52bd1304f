// The arena board on the display tree: what it shows of the arena state
// (challengers, reports, the king, the counts with the next-VIP search, the
// cool-down's colours and clear price, the rank reward countdown), what its
// taps send, the slide out of the fight's way and back, and the win-streak
// reward confirmation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/challenge/StreakAwardQuestMediator.h"
#include "ScreenPixels.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "VO/challenge/ChallengeInfoRead.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/challenge/ChallengePlayerComponent.h"
#include "view/challenge/ChallengeReportComponent.h"
#include "view/comm/ComboListTool.h"
#include "view/comm/RewardView.h"

namespace hud {
namespace {

using nettest::Bytes;

// Expected texts are looked up by id in the client's own table, so rewording a text does not break
// these tests.
std::string text(uint32_t id) { return ClientText::get(id); }

// Adds the board's art library and a recorder for the hide notes to the arena client. Tests either
// go through open() or set the proxy's fields and call the board's update methods directly.
class ArenaBoard : public ArenaTest {
protected:
    // The library is registered before any test opens the board, whose parts come from it. The
    // recorder gets a name of its own so that TearDown can remove it again.
    void SetUp() override {
        ArenaTest::SetUp();
        testsupport::registerLibrary("challengeswf");
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::HIDE_ALERT.name, EventConst::HIDE_UI.name}, "ArenaBoardNotes");
        rt::Facade::getInstance().registerMediator(notes);
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("ArenaBoardNotes");
        ArenaTest::TearDown();
    }
    // The state arrives before the board is asked for, so the board opens on what the proxy
    // already holds. The 100 ms give it time to reach the stage.
    void open(const ArenaState& state = sampleState()) {
        reply(ARENA_INIT, state.body());
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHALLENGE_MAIN_BOARD_CONST));
        advance(100);
        ASSERT_TRUE(board->isStage());
    }
    static std::string shown(const std::shared_ptr<rt::TextField>& field) { return field ? field->text() : "<none>"; }
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(ArenaBoard, OpensOnTheHeldStateAndChallengesByTheCells) {
    open();
    EXPECT_TRUE(requests().empty()) << "opening sends nothing";
    for (int i = 0; i < ChallengeBoardMediator::PLAYERS; ++i) {
        SCOPED_TRACE(i);
        const auto& cell = *board->players[size_t(i)];
        ASSERT_TRUE(cell.data());
        EXPECT_EQ(shown(cell.rankText), std::to_string(115 + i));
        EXPECT_EQ(shown(cell.levelText), "Lv." + std::to_string(20 + i));
        EXPECT_EQ(shown(cell.playerText), "Rival" + std::to_string(i));
        EXPECT_TRUE(cell.rankBg->visible());
    }
    EXPECT_EQ(shown(board->reports[0]->examineText), text(4856));
    // The sample has two reports, so the third row stays blank.
    EXPECT_EQ(shown(board->reports[2]->descText), "");
    EXPECT_FALSE(board->noReportSp->visible());
    EXPECT_EQ(shown(board->streakWinnerText), "King");
    EXPECT_EQ(board->noStreakMc->currentFrame(), 2);
    EXPECT_FALSE(board->noStreakSp->visible());
    EXPECT_EQ(shown(board->selfRankText), "120");
    EXPECT_FALSE(board->dataUpdata);

    tapAt(*board->players[0]->img);
    // The body is the challenger's rank, not his cell or key: 0x73 is 115, as a 32-bit number with
    // the low byte first.
    EXPECT_EQ(requests(), (std::vector<Sent>{{ARENA_FIGHT, Bytes{0x73, 0, 0, 0}}}));
    // The replay link of the second report.
    rt::TextEvent look(rt::TextEvent::LINK, "look");
    // The event is dispatched by hand in place of a tap on the link. The bytes 2a 23 make 0x232a,
    // which is 9002, the id of the second report.
    board->reports[1]->examineText->dispatchEvent(look);
    EXPECT_EQ(requests(), (std::vector<Sent>{{ARENA_WATCH, Bytes{0x2a, 0x23, 0, 0}}}));
    // The king, then the king when it is the player.
    tapAt(*board->image0);
    // 4 is the king's rank in the sample state; the 9 before it there is his wins.
    EXPECT_EQ(requests(), (std::vector<Sent>{{ARENA_FIGHT, Bytes{4, 0, 0, 0}}}));
    // The player is recognised as the king by name alone, so renaming the record is enough to have
    // the tap refused with a message.
    self->name = "King";
    tapAt(*board->image0);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(messages(), std::vector<std::string>{text(4879)});
}

TEST_F(ArenaBoard, TheTutorialReachesTheFirstPortraitAndTheCloseButton) {
    open();
    // Compares the objects themselves, so each path has to lead to the very part the board holds
    // and not to a look-alike.
    EXPECT_EQ(ScreenTargets::find(ChallengeBoardMediator::NAME, "firstPlayer.img").object, board->players[0]->img);
    EXPECT_EQ(ScreenTargets::find(ChallengeBoardMediator::NAME, "closeButton").object, board->closeBtn);
}

TEST_F(ArenaBoard, FewerChallengersLeaveEmptyCellsThatTakeNoTaps) {
    ArenaState s = sampleState();
    // Cells 0 and 1 stay filled and 2 to 4 become empty; the checks look at one of the empty cells
    // and tap another.
    s.players.resize(2);
    s.reports.clear();
    s.kings.clear();
    open(s);
    EXPECT_FALSE(board->players[2]->data());
    EXPECT_EQ(shown(board->players[2]->rankText), "");
    EXPECT_FALSE(board->players[2]->rankBg->visible());
    tapAt(*board->players[3]->img);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(board->noReportSp->visible());
    EXPECT_TRUE(board->noStreakSp->visible());
    EXPECT_EQ(board->noStreakMc->currentFrame(), 1);
    EXPECT_FALSE(board->rankBg->visible());
    tapAt(*board->noStreakSp);
    EXPECT_TRUE(requests().empty()) << "no king to challenge";
}

TEST_F(ArenaBoard, TheNameLinkOpensThePlayerMenu) {
    open();
    auto field = board->players[1]->playerText;
    // A link event carrying the challenger's name, dispatched straight at the text field.
    rt::TextEvent link(rt::TextEvent::LINK, "Rival1");
    field->dispatchEvent(link);
    ASSERT_TRUE(ComboListTool::isOpen());
    auto entries = ComboListTool::menu().data();
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].label, text(200));
    EXPECT_EQ((*entries)[2].label, text(202));
    // The menu is reached through static calls and does not belong to this fixture, so it is
    // closed here and not left open for the next test.
    ComboListTool::close();
}

TEST_F(ArenaBoard, CountsShowTheNextVipLevelThatGivesMore) {
    // The shipped list grows by one at VIP 2, 4, 5, 6, 7 and 8, by two at 9.
    struct Case {
        int32_t count, vipCount, vip;
        const char* panel;
        std::string a, b;
    };
    // Own challenges win over everything: 3 left shows "has" although 2 VIP ones wait. With both
    // at 0 the search looks for the next level above the player's that gives more: from 3 it finds
    // 4 with one more, from 8 it finds 9 with two more. From 10 there is none, and the VIP panel
    // shows 0.
    const Case cases[] = {
        {3, 2, 0, "has", "3", ""},   {0, 2, 0, "vip", "2", ""},   {0, 0, 0, "next", "2", "1"},
        {0, 0, 3, "next", "4", "1"}, {0, 0, 8, "next", "9", "2"}, {0, 0, 10, "vip", "0", ""},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        // The values are set past the network, so nothing tells the board and the redraw below has
        // to be called by hand.
        arena->challengeCount = c.count;
        arena->vipCount = c.vipCount;
        self->vipLevel = c.vip;
        board->updataChallengeCount();
        // Takes the first visible panel in this order, or "none" if all three are hidden.
        const std::string panel = board->hasChallengeCountSp->visible()  ? "has"
                                  : board->vipCountSp->visible()         ? "vip"
                                  : board->noChallengeCountSp->visible() ? "next"
                                                                         : "none";
        EXPECT_EQ(panel, c.panel);
        if (panel == "has") {
            EXPECT_EQ(shown(board->challengeCountText), c.a);
        } else if (panel == "vip") {
            EXPECT_EQ(shown(board->vipCountText), c.a);
        } else if (panel == "next") {
            EXPECT_EQ(shown(board->vipLevelText), c.a);
            EXPECT_EQ(shown(board->addCountText), c.b);
        }
    }
}

TEST_F(ArenaBoard, TheCoolDownShowsItsStateAndClosesTheClearingQuestionAtItsEnd) {
    open();
    // Blocking with the end passed: red, 00:00, one step.
    arena->challengeCd = 0;
    // Blocking is a flag of its own, apart from the time left: with the flag set and no time
    // remaining the text is still shown, in red.
    arena->isInCd = true;
    board->nowClearTime = -1;
    board->updataChallengeCd();
    EXPECT_EQ(shown(board->challengeCdText), text(4842) + "00:00");
    EXPECT_NE(board->challengeCdText->htmlText().find("#ff0000"), std::string::npos);
    EXPECT_TRUE(board->clearCdBtn->visible());
    // A cool-down that has run out still costs one step, here 1 x 2 gold.
    EXPECT_EQ(board->clearTip(), StringTool::replace(text(4855), "{x}", "2"));

    // Running, not blocking, 601 s at 10-minute steps: green, two steps.
    reply(CD_UPDATE, Fields().intv(1).intv(601).byte(0));
    // The last byte of the update is the blocking flag; 0 makes the text green while the time runs
    // on.
    EXPECT_NE(board->challengeCdText->htmlText().find("#00ff00"), std::string::npos);
    EXPECT_EQ(shown(board->challengeCdText), text(4842) + "10:01");
    // Steps are rounded up: 601 s is one second over a 600 s step, so two steps are charged at 2
    // gold each, making 4.
    EXPECT_EQ(board->clearTip(), StringTool::replace(text(4855), "{x}", "4"));
    EXPECT_TRUE(board->clearEnabled());

    // The clear button asks; the answer leaves the flag; the end closes the alerts.
    tapAt(*board->clearCdBtn);
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, StringTool::replace(text(4855), "{x}", "4"));
    // Stands for the player pressing Yes. The request repeats the 1 with which the update above
    // began.
    ask->yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{CD_CLEAR, Bytes{1, 0, 0, 0}}}));
    // Answering does not reset the flag. The board still counts the question as open, which is why
    // the end of the cool-down sends a hide note below.
    EXPECT_TRUE(board->isShowClearAlert);
    // One second more than the 601 s sent above, so the end has surely passed.
    advance(602 * 1000);
    EXPECT_FALSE(board->clearCdBtn->visible());
    EXPECT_EQ(shown(board->challengeCdText), "");
    EXPECT_EQ(notes->count(EventConst::HIDE_ALERT), 1u);
    EXPECT_FALSE(board->isShowClearAlert);

    // Clearing not offered: the price tooltip says so and the tap does nothing.
    arena->clearCdGold = -1;
    reply(CD_UPDATE, Fields().intv(1).intv(30).byte(1));
    // A price of -1 means clearing is not offered, and the tip changes although a blocking
    // cool-down of 30 s is running.
    EXPECT_EQ(board->clearTip(), text(4878));
    EXPECT_FALSE(board->clearEnabled());
    // The recorder still holds the question from before, and last() would find that one.
    screens->clear();
    tapAt(*board->clearCdBtn);
    EXPECT_FALSE(screens->last(EventConst::SHOW_ALERT));
}

TEST_F(ArenaBoard, ARefusedChallengeFlickersTheCoolDown) {
    open();
    // Exactly 600 s is one step, so the question below names 2 gold, where 601 s would cost 4. The
    // byte 1 makes the cool-down blocking, and that is why the challenge is refused.
    reply(CD_UPDATE, Fields().intv(1).intv(600).byte(1));
    // The challenge goes out as the note itself, with rank 115, not through a tap on a cell.
    send(PacketConst::ARENA_FIGHT_S, 115);
    EXPECT_TRUE(requests().empty());
    // The pulse is an animation, so a little time has to pass before the text carries a filter.
    advance(40);
    EXPECT_FALSE(board->challengeCdText->filters().empty()) << "the text pulses";
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, StringTool::replace(text(4855), "{x}", "2"));
    EXPECT_TRUE(board->isShowClearAlert);
}

TEST_F(ArenaBoard, TheRankRewardCountsDownThenClaimsTypeThree) {
    open();
    EXPECT_FALSE(board->rankAwardBtn->visible());
    EXPECT_EQ(shown(board->rankAwardCdText), "00:00:05");
    tapAt(*board->rankAwardBtn);
    EXPECT_TRUE(requests().empty()) << "a hidden button takes no taps";
    // The sample state leaves 5 seconds on the reward, so this lands exactly on its end.
    advance(5000);
    EXPECT_EQ(shown(board->rankAwardCdText), "");
    ASSERT_TRUE(board->rankAwardBtn->visible());
    tapAt(*board->rankAwardBtn);
    // The claim carries a 32-bit 3.
    EXPECT_EQ(requests(), (std::vector<Sent>{{AWARD_DRAW, Bytes{3, 0, 0, 0}}}));
    // An empty reward list keeps the button hidden.
    reply(ARENA_PART, rewards(Fields().intv(6), {}));
    // The reply held the number 6 and a list of length 0. Even with the countdown over, an empty
    // list must not bring the button back.
    board->updataRankRewardCd();
    EXPECT_FALSE(board->rankAwardBtn->visible());
}

TEST_F(ArenaBoard, TheStreakClaimAsksBelowFifteen) {
    open();
    // The limit is 15: a streak of 14 opens the confirmation and sends nothing yet, 15 sends the
    // claim straight away. With state 1 the claim is off whatever the streak, so 20 neither asks
    // nor sends.
    struct Case {
        int32_t streak, state;
        bool enabled;
        uint32_t label;
        bool confirm;
        std::vector<Sent> sent;
    };
    const Case cases[] = {
        {14, 0, true, 4851, true, {}},
        {15, 0, true, 4851, false, {{ARENA_STREAK_DRAW, Bytes{}}}},
        {20, 1, false, 4847, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        arena->selfStreak = c.streak;
        arena->streakAwardState = c.state;
        board->updataStreakRewardInfo();
        EXPECT_EQ(board->streakAwardEnabled(), c.enabled);
        // The caption is a child of the button and is found by its name, so the art has to keep a
        // child called "label".
        auto label = std::dynamic_pointer_cast<rt::TextField>(
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(board->streakAwardBtn)->getChildByName("label"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text(c.label));
        // Empties the recorder for each case; the confirmation opened by the first one would
        // otherwise still be found.
        screens->clear();
        // Called directly and not by a tap, so the disabled case also shows that the method itself
        // refuses.
        board->claimStreakReward();
        const auto opened = screens->bodies(EventConst::SHOW_UI);
        // Boards are told apart by the address of their constant, and only the last one asked for
        // counts.
        EXPECT_EQ(!opened.empty() && opened.back().uiConst == &GameConst::CHALLENGE_STREAK_REWARD_BOARD_CONST,
                  c.confirm);
        EXPECT_EQ(requests(), c.sent);
    }
}

TEST_F(ArenaBoard, TheConfirmationShowsBothTiersAndYesClaims) {
    testsupport::registerLibrary("challengeswf");
    ArenaState s = sampleState();
    // The confirmation is opened without the arena board; the state held by the proxy is all it
    // needs.
    reply(ARENA_INIT, s.body());
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHALLENGE_STREAK_REWARD_BOARD_CONST));
    advance(100);
    auto quest = rt::find<StreakAwardQuestMediator>();
    ASSERT_TRUE(quest && quest->isStage());
    // One client text holds several titles separated by commas, and the second is the one for the
    // current tier. at() throws if the text has fewer parts.
    const auto parts = StringTool::split(text(4871), ",");
    EXPECT_EQ(quest->currentTitle->text(), parts.at(1));
    // The sample state has a streak of 3 and the next tier at 5, each followed by the same unit
    // text.
    EXPECT_EQ(quest->curStreak->text(), "3" + text(4870));
    EXPECT_EQ(quest->nextStreak->text(), "5" + text(4870));
    ASSERT_TRUE(quest->nextReward->data());
    // 40 is the count of the next tier's reward; the current tier has 20, so mixing up the two
    // would show.
    EXPECT_EQ(quest->nextReward->data()->count, 40);
    // The next tier's update redraws it while it shows.
    reply(ARENA_PART, rewards(rewards(Fields().intv(8), {{3, 0, 21}}).intv(0), {}));
    // The update held the number 8, the current reward, a next streak of 0 and an empty list. A
    // next streak of 0 means there is no further tier, so its text is blank and not "0".
    EXPECT_EQ(quest->nextStreak->text(), "");
    EXPECT_FALSE(quest->nextReward->data());
    // Yes sends the claim with an empty body and also closes the window.
    tapAt(*quest->yesBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{ARENA_STREAK_DRAW, Bytes{}}}));
    EXPECT_FALSE(quest->isStage());
}

// What a player sees of the open board: it covers the whole stage, so no
// board below it shows around it, and every text of its panel reads against
// what lies behind it.
TEST_F(ArenaBoard, TheBoardCoversTheStageAndEveryTextOfItsPanelReads) {
    open();
    // Bounds are taken in the stage's own coordinates, so any scale or offset of the board is
    // already counted in.
    const rt::Rect covered = board->viewComponent()->getBounds(stage.get());
    EXPECT_LE(covered.x, 0);
    EXPECT_LE(covered.y, 0);
    EXPECT_GE(covered.right(), stage->stageWidth());
    EXPECT_GE(covered.bottom(), stage->stageHeight());

    // Taken after the board is open; every text below is measured against this one picture.
    const auto screen = testsupport::ScreenPixels::of(*stage);
    std::vector<const rt::TextField*> texts;
    // A std::function because the walk calls itself. A hidden object ends the walk for its whole
    // branch, so texts inside a hidden panel are not measured, and empty fields are passed over.
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
        if (!o.visible()) return;
        if (const auto* field = dynamic_cast<const rt::TextField*>(&o); field && !field->text().empty())
            texts.push_back(field);
        if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
            for (int i = 0; i < box->numChildren(); ++i) walk(*box->getChildAt(i));
    };
    ASSERT_TRUE(board->rightSp);
    walk(*board->rightSp);
    // Guards the loop below, which would pass without checking anything if the walk found no text.
    EXPECT_GE(texts.size(), 10u);
    for (const auto* field : texts)
        EXPECT_GE(screen.textContrast(*field, *stage), 3.0) << "\"" << field->text() << "\" does not stand out";
}

TEST_F(ArenaBoard, TheSlideRunsTheFightOnceAfterBothStagesAndComesBack) {
    open();
    // Remembered before the slide, because coming back has to restore exactly these places.
    const double rightX = board->rightSp->x(), topY = board->bgSp0->y();
    int started = 0;
    // The note carries the fight as a callback, and the board decides when to run it.
    send(EventConst::CHALLENGE_SLIDE_ACTION, std::function<void()>([&] { ++started; }));
    EXPECT_FALSE(board->actionVisible());
    EXPECT_EQ(notes->bodies(EventConst::HIDE_UI), std::vector<std::string>{"TopMediator"});
    // After one second the right panel has arrived outside, but the second stage is still running,
    // so the fight has not begun. By 1700 ms both are over and it starts.
    advance(1000);
    EXPECT_EQ(board->rightSp->x(), ChallengeBoardMediator::OUT_X);
    EXPECT_EQ(started, 0);
    advance(700);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(board->bgSp1->visible());
    EXPECT_TRUE(board->isStage()) << "a slid-out board stays on the stage";
    advance(3000);
    EXPECT_EQ(started, 1) << "once";
    // Puts the parts back where they were and must not run the callback again.
    board->setActionVisible(true);
    EXPECT_EQ(board->rightSp->x(), rightX);
    EXPECT_EQ(board->bgSp0->y(), topY);
    EXPECT_TRUE(board->bgSp1->visible());
    EXPECT_EQ(started, 1);
}

TEST_F(ArenaBoard, ASlideOffTheStageStartsTheFightAtOnce) {
    // The first of two cases: the board has never been built, so there is nothing to slide and the
    // callback runs inside send(), with no time passing.
    ASSERT_FALSE(board->hasComponent());
    int started = 0;
    send(EventConst::CHALLENGE_SLIDE_ACTION, std::function<void()>([&] { ++started; }));
    EXPECT_EQ(started, 1) << "never shown";
    advance(2000);
    EXPECT_EQ(started, 1);
    open();
    // The second case: the board has been built but is off the stage. It must count as not shown
    // too, or the fight would wait for a slide nobody sees.
    board->hide();
    send(EventConst::CHALLENGE_SLIDE_ACTION, std::function<void()>([&] { ++started; }));
    EXPECT_EQ(started, 2) << "closed";
    // A slide that was skipped must not mark the board as slid out, or its next showing would be
    // affected.
    EXPECT_TRUE(board->actionVisible());
}

TEST_F(ArenaBoard, AFigureChangeWhileHiddenWaitsForTheNextShowing) {
    open();
    board->hide();
    // Cleared by hand, so that the true found below can only come from the note.
    board->dataUpdata = false;
    // A copy, so that setting the name does not change the record playerOf() handed out.
    auto looks = std::make_shared<GeneralVO>(*ChallengeInfoRead::playerOf(INFANTRY_F));
    // The name has to match the king's, since the new figure is applied to the entry that bears
    // it.
    looks->name = "King";
    send(EventConst::SELF_CREATE_ID_UPDATE, looks);
    EXPECT_TRUE(board->dataUpdata);
    // The proxy's king takes the new portrait at once, in place of the sample's ARMOUR; only the
    // redraw waits for the next showing.
    EXPECT_EQ(arena->streakWinner->player->bImg, uint32_t(INFANTRY_F));
}

}  // namespace
}  // namespace hud

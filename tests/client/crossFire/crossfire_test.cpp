// The cross-fire event against a connected client: the requests byte for
// byte, the turn countdown on the manual clock, the replies of ops 547, 685,
// 687 and 697 (with the turn-end clip), and the panel on the display tree: the
// two reward tracks, the claims, the auto-run display, the shop link and
// the close.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireTurnEnd.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "NoteRecorder.h"
#include "WireFixture.h"
#include "rt/display/LabelClip.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"

namespace hud {
namespace {

// JOIN, ENTER and CLAIM serve both ways here: the client sends them and the server answers under
// the same op. HIT and PVP are checked as requests, TURN as a reply.
constexpr uint16_t JOIN = 547, ENTER = 685, HIT = 686, CLAIM = 687, PVP = 569, TURN = 697;

std::string htmlOf(const std::shared_ptr<rt::TextField>& field) { return field ? field->htmlText() : "<none>"; }
bool shows(const std::shared_ptr<rt::DisplayObject>& part) { return part && part->visible(); }
// A button counts as usable when it carries no filter and takes the mouse. Both must hold, and a
// null pointer or a part that is no container counts as not usable.
bool usable(const std::shared_ptr<rt::DisplayObject>& button) {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button);
    return box && box->filters().empty() && box->mouseEnabled();
}

// Drives the real proxy and panel through the wire fixture. The recorder keeps just the five
// events named in SetUp; windows and alerts are read from the base fixture's screens recorder
// instead.
class CrossFire : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        testsupport::registerLibrary("crossfireSwf");
        proxy = rt::find<CrossFireProxy>();
        ASSERT_TRUE(proxy);
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::CROSS_FIRE_COUNT_DOWN, EventConst::CROSS_FIRE_AUTO_RUN_START,
                                     EventConst::CROSS_FIRE_AUTO_RUN_STOP, EventConst::HIDE_UI,
                                     EventConst::QUIT_FB_OUT_EVENT},
            "CrossFireNotes");
        rt::Facade::getInstance().registerMediator(notes);
        // Reading the requests also empties the list. This call drops whatever the set-up sent, so
        // the first check in a test sees that test's own traffic.
        requests();
    }
    // Some tests end with a countdown still running, for example the one started at 3725 seconds.
    // The interval is stopped before the base fixture goes down, so no tick reaches the next test.
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("CrossFireNotes");
        proxy->clearInterval();
        WireTest::TearDown();
    }
    // Opens the panel the way the client does, through SHOW_UI, with the tween off so that 100 ms
    // of the manual clock is enough to put it on the stage. The result can be null, which is why
    // the callers assert it first.
    std::shared_ptr<CrossFireMediator> openPanel() {
        UIConstWrapper show(&GameConst::CROSS_FIRE_CONST);
        show.autoRemove = false;
        show.isTween = false;
        rt::Facade::getInstance().send(EventConst::SHOW_UI, show);
        advance(100);
        return boardOnStage<CrossFireMediator>();
    }
    // Builds the expected text from the same client text id the panel uses, so the checks depend
    // on the two numbers and not on the wording.
    std::string text(uint32_t id, int32_t a, int32_t b) {
        return StringTool::substitute(ClientText::get(id), std::to_string(a), std::to_string(b));
    }

    // The client's own instance, not a copy. Tests write its fields directly to set up a state,
    // and such a write redraws nothing until update() or a reply follows.
    std::shared_ptr<CrossFireProxy> proxy;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(CrossFire, TheRequestsByteForByte) {
    proxy->join();
    proxy->enter();
    proxy->attacked();
    proxy->getAward(2);
    proxy->getAward(0);  // no such stage: nothing goes out
    proxy->getAward(5);
    rt::Facade::getInstance().send(PacketConst::CROSS_FIRE_PVP_S, std::string("p1"));
    // An empty name is expected to go out as a request with an empty body.
    rt::Facade::getInstance().send(PacketConst::CROSS_FIRE_PVP_S, std::string());
    EXPECT_EQ(
        requests(),
        (std::vector<Sent>{
            {JOIN, {}}, {ENTER, {}}, {HIT, {}}, {CLAIM, Fields().intv(2)}, {PVP, Fields().str("p1")}, {PVP, {}}}));
}

TEST_F(CrossFire, TheTurnCountdownCountsToZeroAndANewValueReplacesIt) {
    proxy->setCurrentTurnCountDown(3);
    // The value is sent at once and then once a second: 3 on the call, then 2, 1 and 0 over three
    // of the five seconds. The two seconds left over show that nothing follows the zero.
    for (int i = 0; i < 5; ++i) advance(1000);
    EXPECT_EQ(notes->bodies(EventConst::CROSS_FIRE_COUNT_DOWN), (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_FALSE(proxy->counting());
    notes->notes.clear();
    // Zero and a negative value each send a single 0, so listeners never see a number below zero.
    proxy->setCurrentTurnCountDown(0);
    proxy->setCurrentTurnCountDown(-4);
    EXPECT_EQ(notes->bodies(EventConst::CROSS_FIRE_COUNT_DOWN), (std::vector<int32_t>{0, 0}));
    notes->notes.clear();
    proxy->setCurrentTurnCountDown(5);
    advance(1100);
    // The first countdown has sent 5 and 4 when 2 replaces it at 1100 ms. Had the old interval
    // kept running, its 3 would appear among 2, 1, 0.
    proxy->setCurrentTurnCountDown(2);
    for (int i = 0; i < 4; ++i) advance(1000);
    EXPECT_EQ(notes->bodies(EventConst::CROSS_FIRE_COUNT_DOWN), (std::vector<int32_t>{5, 4, 2, 1, 0}));
    proxy->setCurrentTurnCountDown(9);
    proxy->clearInterval();
    // The 9 goes out on the call itself, so the recorder is emptied after the stop and before the
    // clock moves on.
    notes->notes.clear();
    advance(3000);
    EXPECT_TRUE(notes->notes.empty()) << "a cleared countdown sends nothing more";
}

TEST_F(CrossFire, TheEnterAndRewardReplies) {
    reply(ENTER, Fields().intv(77));  // the body is not read
    EXPECT_EQ(notes->count(EventConst::CROSS_FIRE_AUTO_RUN_START), 1u);

    reply(CLAIM, Fields().intv(2).byte(1));
    EXPECT_FALSE(proxy->awardsState) << "no tracks yet: the reply changes nothing";
    // The record is four pairs of a claimed flag and a goal. Stages 1 to 3 ask for 3, 6 and 9
    // turns survived, stage 4 for 2 first places. A reply for stage 2 therefore changes the third
    // value and one for stage 4 the seventh.
    proxy->awardsState = CrossFireProxy::Awards{0, 3, 0, 6, 0, 9, 0, 2};
    reply(CLAIM, Fields().intv(2).byte(1));
    reply(CLAIM, Fields().intv(4).byte(1));
    reply(CLAIM, Fields().intv(5).byte(1));  // no such stage
    reply(CLAIM, Fields().intv(1));          // short: nothing
    EXPECT_EQ(*proxy->awardsState, (CrossFireProxy::Awards{0, 3, 1, 6, 0, 9, 1, 2}));
    // The reply's byte is stored as it comes, so a 0 takes a claimed flag back.
    reply(CLAIM, Fields().intv(2).byte(0));
    EXPECT_FALSE(proxy->claimed(2));
}

// The join reply hands over the tracks and the two counts; a short body
// changes nothing; a panel on the stage redraws.
TEST_F(CrossFire, TheJoinReplyHandsOverTheTracks) {
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    // This body holds all four pairs and the turn count but lacks the last count. Nothing may be
    // stored from it, not even the complete tracks, so the reader has to have the whole body
    // before it changes the proxy.
    reply(JOIN, Fields().byte(1).intv(3).byte(0).intv(6).byte(0).intv(9).byte(0).intv(2).intv(7));  // short
    EXPECT_FALSE(proxy->awardsState);
    EXPECT_FALSE(proxy->isStarted);
    EXPECT_EQ(proxy->passTurn, 0);
    reply(JOIN, Fields().byte(1).intv(3).byte(0).intv(6).byte(0).intv(9).byte(0).intv(2).intv(7).intv(1));
    ASSERT_TRUE(proxy->awardsState);
    EXPECT_EQ(*proxy->awardsState, (CrossFireProxy::Awards{1, 3, 0, 6, 0, 9, 0, 2}));
    EXPECT_EQ(proxy->passTurn, 7);
    EXPECT_EQ(proxy->getNO1Count, 1);
    EXPECT_TRUE(proxy->isStarted);
    // Stage 1 arrives as claimed, so the turns track shows stage 2: 7 turns against a goal of 6,
    // ready to claim. The other track stands at 1 of 2 and stays disabled.
    EXPECT_EQ(htmlOf(panel->award1_txt), text(CrossFireMediator::TEXT_TURNS, 7, 6));
    EXPECT_TRUE(usable(panel->getAwardBtn1));
    EXPECT_EQ(htmlOf(panel->award2_txt), text(CrossFireMediator::TEXT_FIRSTS, 1, 2));
    EXPECT_FALSE(usable(panel->getAwardBtn2));
}

TEST_F(CrossFire, TheTurnReplyPlaysTheTurnEndWithTheTurnsSurvived) {
    reply(TURN, Fields().intv(7));  // short: nothing
    EXPECT_EQ(proxy->passTurn, 0);
    EXPECT_FALSE(CrossFireTurnEnd::playing());
    reply(TURN, Fields().intv(12).intv(3));
    EXPECT_EQ(proxy->passTurn, 12);
    EXPECT_EQ(proxy->getNO1Count, 3);
    // Holding the clip here keeps it alive after playing() has let go of it, so its parent can
    // still be checked at the end.
    auto clip = CrossFireTurnEnd::playing();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->y(), CrossFireTurnEnd::Y);
    EXPECT_EQ(clip->frameRate(), CrossFireTurnEnd::FPS);
    // Searches the children anew on each call, because the number is not there on the first frame.
    // It returns null until then.
    auto number = [&]() -> std::shared_ptr<BitmapText> {
        for (const auto& child : clip->children())
            if (auto digits = std::dynamic_pointer_cast<BitmapText>(child)) return digits;
        return nullptr;
    };
    EXPECT_FALSE(number()) << "the number comes with the second frame";
    advance(100);
    ASSERT_EQ(clip->currentFrame(), 2);
    ASSERT_TRUE(number());
    EXPECT_EQ(number()->text(), "12");
    EXPECT_EQ(number()->x(), CrossFireTurnEnd::NUMBER_X);
    EXPECT_EQ(number()->y(), CrossFireTurnEnd::NUMBER_Y);
    // One step of 100 ms per frame, counted from frame 2, is more than the clip needs to reach its
    // end.
    for (int i = 0; i < clip->totalFrames(); ++i) advance(100);
    EXPECT_FALSE(CrossFireTurnEnd::playing());
    EXPECT_FALSE(clip->parent()) << "the clip leaves at its last frame";
}

TEST_F(CrossFire, WithoutTracksThePanelShowsThemEmpty) {
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(htmlOf(panel->award1_txt), "");
    EXPECT_EQ(htmlOf(panel->award2_txt), "");
    EXPECT_FALSE(usable(panel->getAwardBtn1));
    EXPECT_FALSE(usable(panel->getAwardBtn2));
    // A disabled button must also refuse the tap, not just look disabled, so both are tapped and
    // no claim may go out.
    tapAt(*panel->getAwardBtn1);
    tapAt(*panel->getAwardBtn2);
    EXPECT_TRUE(requests().empty());
}

TEST_F(CrossFire, TheTurnsTrackMovesStageByStage) {
    proxy->awardsState = CrossFireProxy::Awards{0, 3, 0, 6, 0, 9, 0, 2};
    // Five turns pass the first goal of 3 but not the second of 6. The tap only sends the claim;
    // the reply sets the flag, moves the text on to "5 of 6" and disables the button.
    proxy->passTurn = 5;
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(htmlOf(panel->award1_txt), text(CrossFireMediator::TEXT_TURNS, 5, 3));
    EXPECT_TRUE(usable(panel->getAwardBtn1));
    tapAt(*panel->getAwardBtn1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{CLAIM, Fields().intv(1)}}));
    reply(CLAIM, Fields().intv(1).byte(1));
    EXPECT_EQ(htmlOf(panel->award1_txt), text(CrossFireMediator::TEXT_TURNS, 5, 6));
    EXPECT_FALSE(usable(panel->getAwardBtn1));

    // The last stage keeps its text once the turns pass its goal.
    proxy->awardsState = CrossFireProxy::Awards{1, 3, 1, 6, 0, 9, 0, 2};
    proxy->passTurn = 9;
    // The fields were written directly, so the panel has to be told to redraw.
    panel->update();
    EXPECT_EQ(htmlOf(panel->award1_txt), text(CrossFireMediator::TEXT_TURNS, 9, 9));
    // Ten turns are shown as 9, the last goal, while the button stays usable.
    proxy->passTurn = 10;
    panel->update();
    EXPECT_EQ(htmlOf(panel->award1_txt), text(CrossFireMediator::TEXT_TURNS, 9, 9));
    EXPECT_TRUE(usable(panel->getAwardBtn1));
    tapAt(*panel->getAwardBtn1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{CLAIM, Fields().intv(3)}}));

    // With the last stage claimed the button gives way to the mark, and tapping that mark sends
    // nothing.
    reply(CLAIM, Fields().intv(3).byte(1));
    EXPECT_FALSE(shows(panel->getAwardBtn1));
    EXPECT_TRUE(shows(panel->hasGain1));
    tapAt(*panel->hasGain1);
    EXPECT_TRUE(requests().empty()) << "nothing is left to claim";
}

TEST_F(CrossFire, TheFirstPlaceTrack) {
    proxy->awardsState = CrossFireProxy::Awards{0, 3, 0, 6, 0, 9, 0, 2};
    proxy->getNO1Count = 1;
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(htmlOf(panel->award2_txt), text(CrossFireMediator::TEXT_FIRSTS, 1, 2));
    EXPECT_FALSE(usable(panel->getAwardBtn2));
    // The second number of the turn reply is the first-place count. Raising it from 1 to 2 meets
    // the goal and enables the button without a call to update().
    reply(TURN, Fields().intv(0).intv(2));
    EXPECT_EQ(htmlOf(panel->award2_txt), text(CrossFireMediator::TEXT_FIRSTS, 2, 2)) << "the turn reply redraws";
    ASSERT_TRUE(usable(panel->getAwardBtn2));
    tapAt(*panel->getAwardBtn2);
    // The first-place track has one stage, which is claimed as number 4, after the three of the
    // turns track.
    EXPECT_EQ(requests(), (std::vector<Sent>{{CLAIM, Fields().intv(4)}}));
    reply(CLAIM, Fields().intv(4).byte(1));
    EXPECT_FALSE(shows(panel->getAwardBtn2));
    EXPECT_TRUE(shows(panel->hasGain2));
}

TEST_F(CrossFire, TheCountdownTextAndTheAutoRunDisplay) {
    proxy->currentTurn = 4;
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    // 3725 seconds are one hour, two minutes and five seconds, which exercises all three parts of
    // the clock text.
    proxy->setCurrentTurnCountDown(3725);
    EXPECT_EQ(htmlOf(panel->time_txt),
              StringTool::substitute(ClientText::get(CrossFireMediator::TEXT_WAITING), "4", "01:02:05"));
    // The flag chooses between the waiting and the running text, but setting it redraws nothing.
    // The next tick does, and by then the count is 3724.
    proxy->currentTurnIsStarted = true;
    advance(1100);
    EXPECT_EQ(htmlOf(panel->time_txt),
              StringTool::substitute(ClientText::get(CrossFireMediator::TEXT_RUNNING), "4", "01:02:04"));

    EXPECT_TRUE(shows(panel->autoBtn));
    EXPECT_FALSE(shows(panel->autoLabel));
    EXPECT_EQ(panel->shopLink_btn->x(), CrossFireMediator::SHOP_X_IDLE);
    // The tap only asks for the auto run. The display changes when isAuto is set and
    // changeAutoState() is called.
    tapAt(*panel->autoBtn);
    EXPECT_EQ(notes->count(EventConst::CROSS_FIRE_AUTO_RUN_START), 1u);
    proxy->isAuto = true;
    panel->changeAutoState();
    EXPECT_FALSE(shows(panel->autoBtn));
    EXPECT_TRUE(shows(panel->autoLabel));
    EXPECT_EQ(panel->shopLink_btn->x(), CrossFireMediator::SHOP_X_AUTO);
    EXPECT_EQ(panel->shopLink_btn->y(), CrossFireMediator::SHOP_Y);
}

TEST_F(CrossFire, TheShopLinkAndTheClose) {
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    // Opening the panel sent a SHOW_UI as well, so the list is emptied to make the first entry the
    // shop's.
    screens->notes.clear();
    tapAt(*panel->shopLink_btn);
    auto shown = screens->bodies(EventConst::SHOW_UI);
    ASSERT_FALSE(shown.empty());
    const UIConstWrapper& store = shown.front();
    EXPECT_EQ(store.uiConst, &GameConst::STOREVIEW_CONST);
    EXPECT_EQ(store.xScale, CrossFireMediator::STORE_X_SCALE);
    EXPECT_EQ(store.autoRemove, false);
    EXPECT_EQ(store.event, EventConst::STORE_SHWO.name);
    ASSERT_TRUE(store.param);
    const StoreShowBody* body = store.param->as<StoreShowBody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->storeId, 1);
    EXPECT_EQ(body->index, -1);

    // Both values are set so that the close has something to undo: the buff goes back to -1 and
    // the auto run is stopped.
    proxy->buffID = 3;
    proxy->isAuto = true;
    tapAt(*panel->close_btn);
    auto alerts = screens->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].id, CrossFireMediator::TEXT_LEAVE);
    EXPECT_TRUE(alerts[0].isMask);
    EXPECT_TRUE(alerts[0].hasNoBtn);
    EXPECT_FALSE(alerts[0].targetBtn);
    EXPECT_TRUE(panel->isStage()) << "nothing closes before the answer";
    // Plays the player's yes. Only this call takes the panel down and sends the notes checked
    // below.
    alerts[0].yesFun();
    EXPECT_FALSE(panel->isStage());
    EXPECT_EQ(notes->bodies(EventConst::HIDE_UI), (std::vector<std::string>{CrossFireMediator::NAME}));
    EXPECT_EQ(notes->count(EventConst::CROSS_FIRE_AUTO_RUN_STOP), 1u);
    EXPECT_EQ(notes->count(EventConst::QUIT_FB_OUT_EVENT), 0u) << "no room to leave";
    EXPECT_EQ(proxy->buffID, -1);
}

}  // namespace
}  // namespace hud

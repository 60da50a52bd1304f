// The pending system rewards over the wire: the store's one-per-type rule,
// the replies byte for byte (short bodies change nothing), the HUD button's
// state, the strip's layout and the claim through its alert, the
// free-for-all board's point award, and the online-gift and experience
// timers that end in the HUD's world-buff layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/PacketUnderflow.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/GetCommand/OnlineTimerReplies.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/award/OnlineGetAwardMediator.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "NoteRecorder.h"
#include "VO/ItemVo.h"
#include "WireFixture.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "view/main/ActivityItem.h"

namespace {

using hud::Fields;
using hud::Sent;

// Reply bodies are built field by field and fed in under their op number, and the tests then look
// at what the client made of them: the proxy's list of pending rewards, the HUD button, the strip,
// the free-for-all board and the world-buff row. The list is the shared state: INIT and ADD put
// rewards in, REMOVE takes them out, and the button and the strip are worked out from it. A claim
// goes out as DRAW with the reward's type, and the reward stays in the list until REMOVE comes
// back. Two tests skip the wire and hand a RecvPacket straight to the reader or the notification.
constexpr uint16_t INIT = 459, ADD = 460, REMOVE = 461, DRAW = 462, REMAIN = 463, ONLINE_GIFT = 488, GIFT_READY = 489,
                   EXP_READY = 433, POINT_AWARD = 0x6248;
// The first id gives an item when a gift is read, the second gives none, so the pair covers both
// the made and the null item.
constexpr int32_t KNOWN_ITEM = 110000001, UNKNOWN_ITEM = 999999999;
// Counted from 0, so this is the row 7 named in a failure message below.
constexpr int ONLINE_AWARD_INDEX = 6;  // open index of the pending-reward row

class OnlineAward : public hud::WireTest {
protected:
    // Brings the client to the point where the button can show: HUD up, the reward row open, and
    // the player in the city. A test then needs only a pending reward to see it.
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        enterGame(hud::openString({ONLINE_AWARD_INDEX}));
        enterCity();
        advance(20);
        proxy = rt::find<OnlineAwardProxy>();
        strip = rt::find<OnlineGetAwardMediator>();
        ASSERT_TRUE(proxy && strip) << "registered at start";
        // Throws away what entering the game and the city sent, so later comparisons can demand
        // the exact list of requests.
        requests();
    }
    // Delivers one reply and lets 20 ms of client time pass, so that work left for a later frame
    // is done before the test looks.
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // Writes the count, then a type and a text for each reward: {{3, "a"}} becomes 1, 3, "a". The
    // count always fits the entries, so tests of short bodies write theirs by hand.
    static Fields init(const std::vector<std::pair<int, std::string>>& awards) {
        Fields f;
        f.intv(int32_t(awards.size()));
        for (const auto& [type, text] : awards) f.intv(type).str(text);
        return f;
    }
    // Keeps the list's own order, so comparing the result also checks the order of arrival.
    std::vector<int32_t> types() const {
        std::vector<int32_t> out;
        for (const auto& a : proxy->list) out.push_back(a->type);
        return out;
    }
    // The button may not have been created yet, which counts as not shown.
    bool buttonShown() const { return hud()->onlineAwardBtn && hud()->onlineAwardBtn->visible(); }
    std::shared_ptr<OnlineAwardProxy> proxy;
    std::shared_ptr<OnlineGetAwardMediator> strip;
};

TEST_F(OnlineAward, TheStoreHoldsOneRewardPerTypeAndNeverTypeEight) {
    // Type 8 stands between two kept rewards. Its text must still be read past, or the 5 after it
    // would be lost.
    feed(INIT, init({{3, "arena"}, {8, "dropped"}, {5, "five"}}));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(buttonShown());

    feed(ADD, Fields().intv(3).str("second"));
    feed(ADD, Fields().intv(8).str("never"));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(proxy->getVO(3)->desc, "arena") << "the first text stays";

    feed(REMOVE, Fields().intv(7));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5})) << "a type not held changes nothing";
    feed(REMOVE, Fields().intv(3));
    feed(REMOVE, Fields().intv(5));
    EXPECT_TRUE(proxy->list.empty());
    EXPECT_FALSE(buttonShown()) << "nothing pending";
}

TEST_F(OnlineAward, AShortBodyChangesNothing) {
    // The first body promises two rewards but ends before the second one's text. Reward 3 is
    // complete and still must not be stored: a list is taken whole or not at all.
    for (const Fields& body : {Fields().intv(2).intv(3).str("a").intv(5), Fields().intv(1).intv(4)}) {
        feed(INIT, body);
        EXPECT_TRUE(proxy->list.empty());
    }
    feed(ADD, Fields().intv(4));
    // Two of the three countdowns are present. The optional staying empty shows that no partial
    // set is stored.
    feed(REMAIN, Fields().intv(10).intv(20));
    EXPECT_TRUE(proxy->list.empty());
    EXPECT_FALSE(proxy->nextAwardTimes.has_value());
    feed(INIT, init({{4, "ok"}}));
    EXPECT_EQ(types(), (std::vector<int32_t>{4})) << "the reader goes on after the short bodies";
}

TEST_F(OnlineAward, CountdownsBecomeClientClockSeconds) {
    advance(5000);
    // The timer counts milliseconds, so the division gives whole client seconds. A countdown of 0
    // then becomes the current second itself.
    const int64_t now = rt::Runtime::get().getTimer() / 1000;
    feed(REMAIN, Fields().intv(60).intv(0).intv(3600));
    ASSERT_TRUE(proxy->nextAwardTimes.has_value());
    EXPECT_EQ(*proxy->nextAwardTimes, (std::vector<int64_t>{now + 60, now, now + 3600}));
}

TEST_F(OnlineAward, OutsideTheCityOrWithTheRowClosedTheButtonHides) {
    // An empty open string closes the row, so the reward that follows arrives while the button may
    // not show.
    pushOpenLv(hud::openString({}));
    feed(INIT, init({{1, "one"}}));
    EXPECT_FALSE(buttonShown()) << "row 7 closed";
    pushOpenLv(hud::openString({ONLINE_AWARD_INDEX}));
    // The row is open again, and this second reward makes the client look at the button anew.
    feed(ADD, Fields().intv(2).str("two"));
    EXPECT_TRUE(buttonShown());
}

TEST_F(OnlineAward, TheStripLaysOutOneButtonPerPendingReward) {
    struct Case {
        std::vector<int> pending;
        int width;                                  // the bar
        std::vector<std::pair<int, double>> shown;  // type, x
        bool visible;
    };
    // One reward makes the bar 92 wide and each further one adds 73, so two give 165. Buttons
    // start 13 in from the bar's left edge, which lies at minus half the width, rounded: -83 + 13
    // = -70, and the next at -83 + 86 = 3. Type 8 never enters the list and takes no width. Type
    // 12 takes width but no slot, so in the last row type 1 still gets the first position.
    const std::vector<Case> cases = {
        {{3, 8, 5}, 165, {{3, -83 + 13}, {5, -83 + 86}}, true},
        {{11}, 92, {{11, -46 + 13}}, true},
        {{12}, 92, {}, false},  // no button: widens the bar, shows nothing
        {{12, 1}, 165, {{1, -83 + 13}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Emptied directly because an INIT reply adds to the list and does not replace it; the
        // previous row's rewards would otherwise widen the bar.
        proxy->list.clear();
        strip->hide();
        std::vector<std::pair<int, std::string>> awards;
        for (int t : c.pending) awards.emplace_back(t, "r");
        feed(INIT, init(awards));
        strip->show();
        ASSERT_TRUE(strip->bar());
        EXPECT_DOUBLE_EQ(strip->bar()->width(), c.width);
        EXPECT_EQ(strip->viewComponent()->visible(), c.visible);
        int visibleButtons = 0;
        // Counts over all button types and not just the expected ones, so a button left visible
        // from the previous row is caught.
        for (int t = 1; t <= OnlineGetAwardMediator::TYPES; ++t)
            if (strip->button(t) && strip->button(t)->visible()) ++visibleButtons;
        EXPECT_EQ(visibleButtons, int(c.shown.size()));
        for (const auto& [type, x] : c.shown) {
            ASSERT_TRUE(strip->button(type));
            EXPECT_TRUE(strip->button(type)->visible());
            EXPECT_DOUBLE_EQ(strip->button(type)->x(), x);
        }
    }
}

TEST_F(OnlineAward, AStripTapShowsTheTextAndItsYesClaims) {
    feed(INIT, init({{3, "arena reward"}, {5, "five"}}));
    strip->show();
    // Drops earlier notes, so the first alert found below is the one the tap raised.
    screens->notes.clear();
    tapAt(*strip->button(3));
    advance(20);
    const auto* note = screens->first(EventConst::SHOW_ALERT);
    ASSERT_TRUE(note);
    const AlertOptions* alert = note->body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "arena reward");
    EXPECT_TRUE(alert->isMask);
    EXPECT_FALSE(alert->hasNoBtn);
    EXPECT_TRUE(requests().empty()) << "the tap alone claims nothing";
    // Stands in for the player pressing yes. The claim is sent from this callback with the type of
    // the tapped reward.
    alert->yesFun();
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{{DRAW, Fields().intv(3)}}));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5})) << "held until the server answers";

    feed(REMOVE, Fields().intv(3));
    EXPECT_FALSE(strip->button(3)->visible()) << "laid out again while shown";
    // With one reward left the bar shrinks to 92, and the remaining button moves to the first slot
    // at -46 + 13 = -33.
    EXPECT_DOUBLE_EQ(strip->button(5)->x(), -46 + 13);

    screens->notes.clear();
    rt::MouseEvent click(rt::MouseEvent::CLICK);
    // The event is sent to the button directly, because a tap on the screen would not reach a
    // hidden button. This checks that the handler itself looks for the reward and does not rely on
    // being invisible.
    strip->button(3)->dispatchEvent(click);
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u) << "a removed reward's button does nothing";
}

TEST_F(OnlineAward, ListRulesHoldOverRepliesAndEachReEvaluatesTheButton) {
    struct Step {
        uint16_t op;
        Fields body;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<int32_t, std::string>> held;  // type, text, in order
    };
    // In the second row the list {5, 3} arrives while 3 is held: 3 keeps its text "a" and its
    // place, and only 5 is appended. The last row does the same with single adds, showing that the
    // order is that of first arrival and never sorted by type.
    const std::vector<Case> cases = {
        {"a repeat inside one list keeps the first",
         {{INIT, init({{3, "first"}, {8, "never"}, {3, "second"}})}},
         {{3, "first"}}},
        {"a second list is not emptied first",
         {{INIT, init({{3, "a"}})}, {INIT, init({{5, "c"}, {3, "b"}})}},
         {{3, "a"}, {5, "c"}}},
        {"an add of a held type", {{INIT, init({{3, "a"}})}, {ADD, Fields().intv(3).str("b")}}, {{3, "a"}}},
        {"a removal of a type not held", {{ADD, Fields().intv(5).str("c")}, {REMOVE, Fields().intv(2)}}, {{5, "c"}}},
        {"arrival order, whatever the type",
         {{ADD, Fields().intv(11).str("k")}, {ADD, Fields().intv(1).str("o")}, {INIT, init({{6, "s"}, {1, "x"}})}},
         {{11, "k"}, {1, "o"}, {6, "s"}}},
    };
    // Listens for just the button notification, so its count equals the number of times the client
    // re-evaluated the button.
    auto button = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::UPDATE_GET_AWARD_BTN_STATE}, "AwardButtonNotes");
    rt::Facade::getInstance().registerMediator(button);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared without a REMOVE reply, so that the reset itself raises no button notification.
        proxy->list.clear();
        button->notes.clear();
        for (const Step& step : c.steps) feed(step.op, step.body);
        std::vector<std::pair<int32_t, std::string>> held;
        for (const auto& a : proxy->list) held.emplace_back(a->type, a->desc);
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(button->count(EventConst::UPDATE_GET_AWARD_BTN_STATE), c.steps.size())
            << "every reply re-evaluates the HUD button, a change or not";
    }
    // Removed by its name, since the facade would otherwise keep the recorder after this test.
    rt::Facade::getInstance().removeMediator("AwardButtonNotes");
}

TEST_F(OnlineAward, CountdownsCountFromTheWholeClientSecond) {
    const int64_t at = 100900;  // 100.9 s after the start
    // The next line advances by the difference, which must be positive to land exactly on 100.9
    // seconds.
    ASSERT_LT(rt::Runtime::get().getTimer(), at);
    advance(at - rt::Runtime::get().getTimer());
    feed(REMAIN, Fields().intv(60).intv(0).intv(600));
    ASSERT_TRUE(proxy->nextAwardTimes.has_value());
    // The fraction is cut off and not rounded: 100.9 counts as 100, so 60, 0 and 600 become 160,
    // 100 and 700.
    EXPECT_EQ(*proxy->nextAwardTimes, (std::vector<int64_t>{160, 100, 700}));

    advance(5000);
    feed(REMAIN, Fields().intv(-5).intv(0).intv(0));
    // Now at 105.9 seconds, counted as 105. The -5 gives 100, so a negative countdown is not held
    // at the current second but yields a time already past.
    EXPECT_EQ(*proxy->nextAwardTimes, (std::vector<int64_t>{100, 105, 105})) << "every packet replaces all three";
}

TEST_F(OnlineAward, TheFreeForAllPointAwardClaimsTypeFourAndItsRemovalPlaysTheCollect) {
    // The board's artwork has to be registered before the board is shown, or there would be no
    // award button to tap.
    testsupport::registerLibrary("messfightswf");
    UIConstWrapper show(&GameConst::MESS_FIGHT_SEARCH_BOARD_CONST);
    send(EventConst::SHOW_UI, show);
    advance(100);
    auto board = rt::find<MessFightSearchBoardMediator>();
    ASSERT_TRUE(board && board->isStage());
    // The cast to a movie clip gives access to the frame number, which is how the test sees
    // whether the collect animation runs.
    auto button = std::dynamic_pointer_cast<rt::MovieClip>(board->getAwardBtn);
    ASSERT_TRUE(button);
    requests();

    tapAt(*button);
    advance(20);
    EXPECT_TRUE(requests().empty()) << "no award waits on the board";

    feed(POINT_AWARD, Fields().byte(1).intv(0).intv(50));
    advance(2500);  // the tip the first tap showed closes
    tapAt(*button);
    advance(20);
    // The claim carries type 4 as four bytes, lowest first. It is the same DRAW request the strip
    // sends, so the answer comes back as a REMOVE for type 4.
    EXPECT_EQ(requests(), (std::vector<Sent>{{DRAW, {0x04, 0x00, 0x00, 0x00}}}));
    EXPECT_EQ(button->currentFrame(), 1) << "nothing plays before the server takes the award";

    feed(REMOVE, Fields().intv(2));
    EXPECT_EQ(button->currentFrame(), 1) << "another type's removal";
    // Uses reply with a 1 ms step instead of feed's 20 ms, to catch the animation right after it
    // starts.
    reply(REMOVE, Fields().intv(4));
    advance(1);
    EXPECT_GT(button->currentFrame(), 1) << "the collect animation";
    EXPECT_TRUE(button->isPlaying());
    advance(2000);
    EXPECT_EQ(button->currentFrame(), 1) << "it ends on the idle frame";

    board->hide();
    advance(20);
    // The same removal as before, now with the board hidden: the frame staying at 1 shows that the
    // animation depends on the board being on the stage.
    feed(REMOVE, Fields().intv(4));
    EXPECT_EQ(button->currentFrame(), 1) << "a board off the screen plays nothing";
}

// Op 488's body: the item and the seconds follow only a true flag.
TEST_F(OnlineAward, TheGiftItemAndSecondsFollowOnlyATrueFlag) {
    using State = OnlineGiftOffer::State;
    struct Case {
        const char* name;
        Fields body;
        State state;
        int32_t seconds;
        int32_t item;  // the made item's id, 0 for none
    };
    // The sign of the seconds decides the state: above 0 is counting, 0 is ready, below 0 is none,
    // though the item and the -1 are still filled in. An unknown item leaves the pointer null
    // without disturbing the countdown. After a false flag nothing more is read, so the seconds
    // stay 0 even when the bytes for 60 are there.
    const std::vector<Case> cases = {
        {"a countdown", Fields().byte(1).intv(KNOWN_ITEM).intv(60), State::Counting, 60, KNOWN_ITEM},
        {"ready now", Fields().byte(1).intv(KNOWN_ITEM).intv(0), State::Ready, 0, KNOWN_ITEM},
        {"negative seconds", Fields().byte(1).intv(KNOWN_ITEM).intv(-1), State::None, -1, KNOWN_ITEM},
        {"an item no table knows", Fields().byte(1).intv(UNKNOWN_ITEM).intv(30), State::Counting, 30, 0},
        {"no gift", Fields().byte(0), State::None, 0, 0},
        {"no gift, the rest unread", Fields().byte(0).intv(KNOWN_ITEM).intv(60), State::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nettest::Bytes& bytes = c.body.bytes();
        RecvPacket packet(uint32_t(bytes.size() + 2), ONLINE_GIFT, bytes.data(), bytes.size());
        // Calls the reader directly, so the offer's fields can be seen; the next test covers the
        // same op through the wire.
        const OnlineGiftOffer offer = OnlineGiftOffer::read(packet);
        EXPECT_EQ(offer.state, c.state);
        EXPECT_EQ(offer.seconds, c.seconds);
        // A null item is compared as 0, matching the table's value for none.
        EXPECT_EQ(offer.item ? offer.item->id : 0, c.item);
    }
    // The first body lacks even the flag; the second has a true flag and the item but no seconds.
    // Both must throw instead of returning a half-filled offer.
    for (const Fields& shortBody : {Fields(), Fields().byte(1).intv(KNOWN_ITEM)}) {
        const nettest::Bytes& bytes = shortBody.bytes();
        RecvPacket packet(uint32_t(bytes.size() + 2), ONLINE_GIFT, bytes.data(), bytes.size());
        EXPECT_THROW(OnlineGiftOffer::read(packet), PacketUnderflow);
    }
}

TEST_F(OnlineAward, OnlineGiftAndExperienceTimersPutTheBuffRowInItsOutOfFightLayout) {
    auto buffs = rt::find<WorldBuffMediator>();
    ASSERT_TRUE(buffs);
    struct Case {
        const char* name;
        uint16_t op;
        Fields body;
        bool laidOut;
    };
    const std::vector<Case> cases = {
        {"a gift counting down", ONLINE_GIFT, Fields().byte(1).intv(KNOWN_ITEM).intv(60), true},
        {"a gift ready", ONLINE_GIFT, Fields().byte(1).intv(KNOWN_ITEM).intv(0), true},
        {"an unknown gift item", ONLINE_GIFT, Fields().byte(1).intv(UNKNOWN_ITEM).intv(60), true},
        {"no gift", ONLINE_GIFT, Fields().byte(0), true},
        {"a short gift body", ONLINE_GIFT, Fields().byte(1).intv(KNOWN_ITEM), false},
        {"an empty gift body", ONLINE_GIFT, Fields(), false},
        {"the gift can be taken", GIFT_READY, Fields(), true},
        {"experience can be taken", EXP_READY, Fields(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the row into its fight layout before each reply, so leaving it can only be the
        // reply's doing. For the two short bodies the fight layout must remain.
        buffs->setInFight(true);
        feed(c.op, c.body);
        EXPECT_EQ(buffs->inFight(), !c.laidOut);
        // The number of tiles per row is checked beside the flag, to show that the row was really
        // laid out again and not merely marked.
        EXPECT_EQ(buffs->tilesPerRow(),
                  c.laidOut ? WorldBuffMediator::NORMAL_PER_ROW : WorldBuffMediator::FIGHT_PER_ROW);
    }
    EXPECT_TRUE(requests().empty()) << "none of them answers";
}

TEST_F(OnlineAward, TheExperienceTimerIsBoundToItsNameButNoOpLeadsThere) {
    // Goes through the whole op table to show that no op's reply text is this name. A body fed
    // over the wire could therefore not reach the handler, which is why the test sends the
    // notification itself.
    for (const auto& op : PacketConst::ops()) EXPECT_STRNE(op.replyText, "INIT_GET_EXP_R") << op.constant;
    auto buffs = rt::find<WorldBuffMediator>();
    ASSERT_TRUE(buffs);
    struct Case {
        Fields body;
        bool laidOut;
    };
    // The handler needs two ints and a byte. Negative values still bring the normal layout; only
    // the last body, which lacks the byte, leaves the row as it was.
    const std::vector<Case> cases = {
        {Fields().intv(500).intv(120).byte(2), true},
        {Fields().intv(-1).intv(120).byte(0), true},
        {Fields().intv(500).intv(-1).byte(0), true},
        {Fields().intv(500).intv(120), false},
    };
    for (const Case& c : cases) {
        buffs->setInFight(true);
        const nettest::Bytes& bytes = c.body.bytes();
        // The packet is made by hand with op 0, as no real op belongs to this notification.
        send(PacketConst::INIT_GET_EXP_R,
             std::make_shared<RecvPacket>(uint32_t(bytes.size() + 2), 0u, bytes.data(), bytes.size()));
        EXPECT_EQ(buffs->inFight(), !c.laidOut);
    }
}

}  // namespace

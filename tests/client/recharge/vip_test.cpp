// The VIP boards, on their shipped skins: the paid-gold bar as a table over
// the shipped thresholds, the privilege marks, the trial board from the take
// to the offer after the trial, the become-VIP board's refresh states and
// claims, and the stored play-time and phone-binding answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/Vip/IsVipMediator.h"
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"
#include "GameMvc/Mediator/Vip/VipExperienceMediator.h"
#include "GameMvc/Mediator/Vip/VipMediator.h"
#include "GameMvc/Mediator/antiAddiction/AntiAddictionBoardMediator.h"
#include "GameMvc/Mediator/bindingphone/BindingPhoneMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/recharge/Recharge30AwardListMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "RechargeCityFixture.h"
#include "ScreenLayout.h"
#include "ScreenPixels.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemView.h"
#include "view/Vip/VipListCell.h"
#include "view/layout/VList.h"
#include "view/main/ActivityItem.h"
#include "view/recharge/FirstRechargeAwardListView.h"
#include "view/recharge/RechargeAwardCell.h"

namespace hud {
namespace {

// Drives the VIP mediators through server replies and taps, then reads their public parts. Two
// logs are used: notes holds the five events named in SetUp, while the inherited screens log holds
// the board openings and the recharge event.
class VipTest : public RechargeCityTest {
protected:
    void SetUp() override {
        // Calls the base set-up by name, then opens the city with the four skins these boards
        // need.
        WireTest::SetUp();
        openCityWith({"vipSwf", "vipexperienceSwf", "turnIntoVipSwf", "firstRechargeSwf"});
        // One fixed tier with two awards, so the become-VIP board has exactly two award cells to
        // show.
        vip()->firstRechargeAwards = {{30, {{3, 12345}, {2, 110000001}}}};
        // count() can only find events named in this list; add a name here before counting it in a
        // test.
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::HIDE_UI, EventConst::NEXT_MAP_SYSTEM_NEXT,
                                     EventConst::UPDATE_VIP_EXP_BTN_STATE, EventConst::UPDATA_ANTIADDICTION_STATE,
                                     EventConst::UPDATE_BINDING_PHONE_BTN_STATE},
            "VipTestNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    // Counts from the start of the test and is never reset, so tests that care about one step take
    // a reading before it and compare.
    size_t count(const std::string& name) const { return notes->named(name).size(); }
    // The pushed paid gold (op 272, kind 16).
    void pushPaid(int32_t gold) { reply(272, Fields().byte(0).byte(16).intv(gold)); }

    std::shared_ptr<NoteLog> notes;
};

// A null field reads as empty text, so a missing label fails a comparison with real text and does
// not crash the test.
std::string plain(const std::shared_ptr<rt::TextField>& field) { return field ? field->text() : std::string(); }

// The shipped thresholds: 100 and 500 for levels 1 and 2, 200000 for 10.
TEST_F(VipTest, TheBarFollowsThePaidGoldOverTheThresholds) {
    // Each of the ten levels owns a tenth of the bar, filled linearly between its threshold and
    // the one before. 300 gold lies halfway from 100 to 500, so 0.1 + 0.05 = 0.15; 150000 gives
    // 0.95, halfway through the last tenth. From 200000 on the bar stays at 1.
    struct Case {
        int32_t paid;
        double bar;
    };
    const std::vector<Case> cases{{0, 0},     {50, 0.05},     {100, 0.1},  {300, 0.15},
                                  {500, 0.2}, {150000, 0.95}, {200000, 1}, {250000, 1}};
    // Written straight into the player's values before the board opens, so the first bar is
    // checked without any push from the server.
    valuesOf(*self()).goldHasPay = 50;
    auto board = open<VipMediator>(GameConst::VIP_CONST);
    ASSERT_TRUE(board && board->maskMC && board->goldLabel);
    EXPECT_NEAR(board->barProgress(), 0.05, 1e-9) << "the paid gold before the first showing";
    ASSERT_EQ(board->goldFields.size(), 10u);
    EXPECT_EQ(plain(board->goldFields[0]), "100");
    EXPECT_EQ(plain(board->goldFields[9]), "200000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        pushPaid(c.paid);
        EXPECT_NEAR(board->barProgress(), c.bar, 1e-5);
        EXPECT_NEAR(board->maskMC->scaleX(), c.bar, 1e-5);
        EXPECT_EQ(plain(board->goldLabel), std::to_string(c.paid));
        // The label is hidden as soon as the last threshold is reached, so 150000 still shows it
        // and 200000 does not.
        EXPECT_EQ(board->goldLabel->visible(), c.paid < 200000);
    }
    // Depends on the loop having ended with a full bar: dropping back below the threshold must not
    // bring the label back.
    pushPaid(50);
    EXPECT_FALSE(board->goldLabel->visible()) << "gone for good once the bar was full";

    // Thresholds that do not rise give a finite share, never a division by zero.
    for (double p :
         {VipMediator::progress(5, {0, 0, 10}), VipMediator::progress(5, {5, 5, 10}), VipMediator::progress(-3, {100})})
        EXPECT_TRUE(std::isfinite(p) && p >= 0 && p <= 1) << p;

    tapAt(*board->payBtn);
    EXPECT_EQ(screens->named(EventConst::RECHARGE_EVENT).size(), 1u);
}

TEST_F(VipTest, PrivilegeRowsShowMarksTextsAndTheCurrentLevel) {
    // A bare cell, outside any board or list, takes its whole state from setData.
    VipListCell cell;
    VipDescVO row;
    row.name = "特权";
    // Entries 0 to 9 belong to levels 1 to 10 and entry 10 is the tip. The cell's accessors count
    // from 1, so flag(3) reads the entry "-1" and flag(4) the entry "0". Those two values become a
    // yes and a no mark with no text; other values are shown as text with no mark.
    row.desc = {"[b]2[/b]", "5", "-1", "0", "5", "5", "5", "5", "5", "12", "提示"};
    struct Case {
        int32_t level;
        bool highlight;
        double x;
    };
    // Level 0 has no column, so the highlight is hidden and its position is not checked. Levels 1
    // and 10 are nine columns apart: 120 + 9 * 60 = 660.
    for (const Case& c : std::vector<Case>{{0, false, 0}, {1, true, 120}, {10, true, 660}}) {
        SCOPED_TRACE(c.level);
        cell.setData(VipListCell::Row{row, c.level});
        EXPECT_EQ(cell.currentBg()->visible(), c.highlight);
        if (c.highlight) {
            EXPECT_EQ(cell.currentBg()->x(), c.x);
        }
    }
    EXPECT_TRUE(cell.flag(3)->visible());
    EXPECT_EQ(cell.flag(3)->currentFrame(), VipListCell::YES_FRAME);
    EXPECT_TRUE(cell.flag(4)->visible());
    EXPECT_EQ(cell.flag(4)->currentFrame(), VipListCell::NO_FRAME);
    EXPECT_EQ(plain(cell.desc(3)), "");
    EXPECT_EQ(plain(cell.desc(4)), "");
    EXPECT_FALSE(cell.flag(1)->visible());
    EXPECT_EQ(plain(cell.desc(1)), "2") << "brackets read as markup";
    EXPECT_EQ(plain(cell.nameLabel()), "特权");
    EXPECT_EQ(cell.nameTip(), "提示");
    // The same cell is filled again, to show that an empty tip replaces the old one.
    row.desc[10].clear();
    cell.setData(VipListCell::Row{row, 0});
    EXPECT_EQ(cell.nameTip(), "");

    // The board's table: one row per privilege of the table, the level pushed.
    auto board = open<VipMediator>(GameConst::VIP_CONST);
    ASSERT_TRUE(board && board->list());
    ASSERT_FALSE(board->list()->dataProvider().empty());
    reply(272, Fields().byte(0).byte(2).intv(3));
    // The pointer form of any_cast gives null when the entry holds another type, which the next
    // check catches. The row is fetched after the push, so it carries the new level.
    const auto* first = std::any_cast<VipListCell::Row>(&board->list()->dataProvider()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 3);
}

TEST_F(VipTest, TheTrialBoardTakesTheTrialCountsDownAndMakesWayForTheOffer) {
    // Set before the board opens, because the description quotes this number.
    vip()->expTotalTime = 1800;
    const size_t states = count(EventConst::UPDATE_VIP_EXP_BTN_STATE.name);
    auto board = open<VipExperienceMediator>(GameConst::VIP_EXPERIENCE_CONST);
    ASSERT_TRUE(board && board->yes_btn && board->desc && board->countDown_txt);
    EXPECT_GT(count(EventConst::UPDATE_VIP_EXP_BTN_STATE.name), states) << "before the first showing";
    EXPECT_NE(plain(board->desc).find("1800"), std::string::npos);
    EXPECT_TRUE(board->desc->visible());
    EXPECT_FALSE(board->countDown_txt->visible());
    EXPECT_FALSE(board->glow_mc->filters().empty()) << "the glow pulses";

    // 0x0420 is 1056. The take sends an empty request, and the same op later brings back the
    // seconds left, or -1 when the trial has ended.
    tapAt(*board->yes_btn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0420, {}}}));
    EXPECT_EQ(count(EventConst::NEXT_MAP_SYSTEM_NEXT.name), 1u);
    // 3661 seconds are 3600 + 60 + 1, shown as 01:01:01. A running trial swaps the take button and
    // the description for the countdown.
    reply(1056, Fields().intv(3661));
    EXPECT_FALSE(board->yes_btn->visible());
    EXPECT_TRUE(board->countDown_txt->visible());
    EXPECT_FALSE(board->desc->visible());
    EXPECT_EQ(plain(board->countDown_txt), "01:01:01");
    send(EventConst::UPDATE_VIP_EXP_TIME, 0);
    EXPECT_EQ(plain(board->countDown_txt), "01:01:01") << "0 changes nothing";

    reply(1056, Fields().intv(-1));
    EXPECT_FALSE(board->isStage()) << "the trial is over";
    EXPECT_TRUE(board->glow_mc->filters().empty()) << "the glow goes with the board";
    EXPECT_EQ(shows(GameConst::TURN_INTO_VIP_CONST), 1) << "the offer, once";
    // The offer opens by itself only on the first -1; a repeated answer must leave the count at
    // one.
    reply(1056, Fields().intv(-1));
    EXPECT_EQ(shows(GameConst::TURN_INTO_VIP_CONST), 1);

    open<VipExperienceMediator>(GameConst::VIP_EXPERIENCE_CONST);
    EXPECT_FALSE(board->yes_btn->visible()) << "hidden for the rest of the run";

    auto notice = open<IsVipMediator>(GameConst::IS_VIP_CONST);
    ASSERT_TRUE(notice && notice->ok_btn);
    // Read after the notice has opened, so the one extra event can only come from its OK button.
    const size_t before = count(EventConst::UPDATE_VIP_EXP_BTN_STATE.name);
    tapAt(*notice->ok_btn);
    EXPECT_FALSE(notice->isStage());
    EXPECT_EQ(count(EventConst::UPDATE_VIP_EXP_BTN_STATE.name), before + 1);
}

// The trial board fills its frame: its plate covers the frame's border
// from side to side and down to its bottom, and the lower half holds its
// parts (the take button, and the countdown or the text). Picture:
// vip-trial-board.png in the build folder.
TEST_F(VipTest, TheTrialBoardFillsItsFrameAndItsLowerHalfHoldsItsParts) {
    vip()->expTotalTime = 1800;
    auto board = open<VipExperienceMediator>(GameConst::VIP_EXPERIENCE_CONST);
    ASSERT_TRUE(board && board->windowBorder && board->yes_btn && board->desc && stage);
    // Saved ahead of the layout checks, so the picture is there to look at when one of them fails.
    testsupport::ScreenPixels::save(*stage, std::string(GAME_BINARY_DIR) + "/vip-trial-board.png");
    // The check returns its complaints as lines, so an empty result means the plate fills the
    // frame.
    EXPECT_EQ(layout::fillsFrame(*board->viewComponent(), *board->windowBorder, 0.95, 0.9), layout::Lines{});
    const rt::Rect frame = board->windowBorder->getBounds(stage.get());
    const rt::Rect plate = board->viewComponent()->getBounds(stage.get());
    // Stage y grows downwards, so a larger y is lower. The button has to start below this middle
    // line, while the two texts need only end below it.
    const double middle = frame.y + frame.height / 2;
    EXPECT_GT(board->yes_btn->getBounds(stage.get()).y, middle) << "the take button in the lower half";
    EXPECT_GT(board->desc->getBounds(stage.get()).bottom(), middle) << "the text reaches into the lower half";
    EXPECT_GT(board->countDown_txt->getBounds(stage.get()).bottom(), middle);
    // A braced list in a range-for needs one element type, hence the conversion of the text field
    // to its base pointer.
    for (const auto& part : {board->yes_btn, std::shared_ptr<rt::DisplayObject>(board->desc)}) {
        const rt::Rect box = part->getBounds(stage.get());
        EXPECT_TRUE(box.x >= plate.x && box.right() <= plate.right() && box.bottom() <= plate.bottom())
            << part->name() << " inside the plate";
    }
}

// The shipped cumulative-recharge table: tier 1 at 100, tier 2 at 500.
TEST_F(VipTest, TheBecomeVipBoardSwitchesGiftsAndEnablesItsClaim) {
    // Until the first-recharge gift is taken, gift_1 shows and any paid gold enables the claim: 0
    // is grey, 1 is enough. Once it is taken, gift_30 shows and the second tier's threshold
    // decides: 499 is grey, 500 is enabled.
    struct Case {
        bool taken;
        int32_t paid;
        bool giftTier, enabled;
    };
    const std::vector<Case> cases{
        {false, 0, false, false}, {false, 1, false, true}, {false, 59, false, true},
        {true, 499, true, false}, {true, 500, true, true},
    };
    auto board = open<TurnIntoVipMediator>(GameConst::TURN_INTO_VIP_CONST);
    ASSERT_TRUE(board && board->gift_1 && board->gift_30 && board->getAward_btn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0156, {}}})) << "the board showed";
    ASSERT_TRUE(board->awardList());
    EXPECT_EQ(board->awardList()->cells().size(), 2u) << "the first-recharge tier of the level";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.taken) + " " + std::to_string(c.paid));
        // The flag is a plain write to the proxy. The push has to come after it, so that the
        // refresh it causes sees both new values.
        vip()->hasGainFirstRechargAward = c.taken;
        pushPaid(c.paid);
        EXPECT_EQ(board->gift_30->visible(), c.giftTier);
        EXPECT_EQ(board->gift_1->visible(), !c.giftTier);
        EXPECT_EQ(board->rechargeBtnEnabled(), c.enabled);
    }
    // The tier's items belong to a mediator of their own, which is looked up separately from the
    // board.
    auto list = rt::find<Recharge30AwardListMediator>();
    ASSERT_TRUE(list && list->moreVipGift_label);
    ASSERT_GE(list->items.size(), 2u);
    EXPECT_EQ(list->items.size(), Recharge30AwardListMediator::tier()->items.size()) << "the items of tier 2";
    EXPECT_EQ(list->items[1]->x(), 138);
    EXPECT_EQ(list->items[1]->y(), 35);
    EXPECT_TRUE(list->items[0]->isGift);

    requests();
    // The last row left the gift taken and 500 paid, so the button claims by tier number. With the
    // gift not taken, further down, the same button sends op 1057 with an empty body.
    tapAt(*board->getAward_btn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01C8, Fields().intv(2)}})) << "tier 2";
    reply(342, Fields().byte(1));

    // Back to the untaken gift, with enough gold for its claim.
    vip()->hasGainFirstRechargAward = false;
    pushPaid(10);
    requests();
    tapAt(*board->getAward_btn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0421, {}}}));
    EXPECT_TRUE(board->gift_1->visible()) << "refreshed at once, the switch waits for the reply";
    // Only this answer switches the board to gift_30; the tap alone left gift_1 in place.
    reply(1057, Fields().byte(1));
    EXPECT_TRUE(board->gift_30->visible());

    list->linkHandle();
    EXPECT_FALSE(board->isStage());
    // The link must close the board and ask for the activity manager as its last note, with the
    // tab selection event carried in the same wrapper.
    const auto& last = screens->notes.back();
    const auto* wrapper = last.body(EventConst::SHOW_UI);
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->uiConst, &GameConst::ACTIVITIE_MANAGER_CONST);
    EXPECT_EQ(wrapper->event, EventConst::ACTIVITIE_TABBAR_SELECTEDINDEX.name);
}

TEST_F(VipTest, WithOneRechargeTierTheOfferStaysGreyAfterTheFirstRecharge) {
    // A reference to the proxy's own table, so the removals change what the boards read. Taking
    // entries from the end keeps tier 1.
    auto& tiers = rt::find<GiftProxy>()->rechargeGifts();
    while (tiers.size() > 1) tiers.removeAt(tiers.size() - 1);
    vip()->hasGainFirstRechargAward = true;
    // Far above the 500 of the removed tier, so the claim is grey for want of a tier and not of
    // gold.
    valuesOf(*self()).goldHasPay = 100000;
    auto board = open<TurnIntoVipMediator>(GameConst::TURN_INTO_VIP_CONST);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->gift_30->visible());
    EXPECT_FALSE(board->rechargeBtnEnabled());
    EXPECT_TRUE(rt::find<Recharge30AwardListMediator>()->items.empty());
}

TEST_F(VipTest, ClosingTheOfferAsAVipHidesTheTrialButton) {
    auto board = open<TurnIntoVipMediator>(GameConst::TURN_INTO_VIP_CONST);
    ASSERT_TRUE(board);
    // Shown by hand, so that only closing the board can hide it.
    hud()->vipExpBtn->setVisible(true);
    board->hide();
    EXPECT_TRUE(hud()->vipExpBtn->visible()) << "not a VIP yet";
    open<TurnIntoVipMediator>(GameConst::TURN_INTO_VIP_CONST);
    // Raised after the board has opened: the level is read on closing, not on showing.
    coreOf(*self()).vipLevel = 1;
    board->hide();
    EXPECT_FALSE(hud()->vipExpBtn->visible());
}

// The play-time notice is stored, capped one minute short of the state's
// limit; an adult answer leaves an unshown board's step running.
TEST_F(VipTest, PlayTimeNoticesAreStoredWithTheirCaps) {
    // State 1 is limited to 180 minutes, so 180 and 200 both give 179 * 60 = 10740 seconds. State
    // 2 stops at 299 * 60 = 17940. State 3 has no such cap, but INT32_MAX minutes must stay at
    // INT32_MAX seconds and not overflow. A negative time passes through: -5 gives -300.
    struct Case {
        int state;
        int32_t minutes;
        int32_t seconds;
    };
    const std::vector<Case> cases{
        {1, 100, 6000},  {1, 180, 10740}, {1, 200, 10740},           {2, 200, 12000},
        {2, 400, 17940}, {3, 400, 24000}, {3, INT32_MAX, INT32_MAX}, {3, -5, -300},
    };
    auto notice = rt::find<AntiAddictionBoardMediator>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->time(), -1) << "before the first notice";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.minutes));
        reply(423, Fields().byte(c.state).intv(c.minutes));
        EXPECT_EQ(notice->type, c.state);
        EXPECT_EQ(notice->time(), c.seconds);
        // A full minute passes, long enough for a running clock to move the stored time.
        advance(60000);
        EXPECT_EQ(notice->time(), c.seconds) << "the board never showed: the time holds";
    }
    EXPECT_EQ(count(EventConst::UPDATA_ANTIADDICTION_STATE.name), cases.size());
    // The state byte without its minutes. The last row left type at 3, so a half-applied notice
    // would show up as 1.
    reply(423, Fields().byte(1));
    EXPECT_EQ(notice->type, 3) << "a short body changes nothing";

    reply(424, Fields().byte(1));
    EXPECT_EQ(notice->verState, AntiAddictionBoardMediator::ADULT);
    EXPECT_TRUE(notice->stepping()) << "the board is not shown";

    // An empty body is enough here: the arrival of the op itself marks the reward as taken and
    // raises one button event.
    reply(445, Fields());
    EXPECT_TRUE(rt::find<BindingPhoneMediator>()->hasGain);
    EXPECT_EQ(count(EventConst::UPDATE_BINDING_PHONE_BTN_STATE.name), 1u);
}

}  // namespace
}  // namespace hud

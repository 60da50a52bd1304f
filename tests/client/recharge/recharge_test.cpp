// The VIP trial, the first recharge, the recharge board, the offline
// experience offer and the hero gift panel in the client as far as the HUD,
// on their shipped skins: the replies byte for byte, the two HUD buttons as
// one table, the tier for a level, what the boards show and what a tap sends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Mediator/gift/OfflineExptMediator.h"
#include "GameMvc/Mediator/herogift/HeroGiftMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"
#include "GameMvc/Mediator/recharge/RechargeMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "RechargeCityFixture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/SdkBase.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/main/ActivityItem.h"
#include "view/recharge/FirstRechargeAwardListView.h"
#include "view/recharge/RechargeAwardCell.h"
#include "view/recharge/RechargeCell.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

namespace hud {
namespace {

// The channel wrapper's payment call, recorded.
struct PaySpy : SdkBase {
    // The price of each package handed over, in call order, so a test can check the amount as well
    // as that no call was made.
    std::vector<int32_t> amounts;
    void paymoney(const RechargePackageVO& package) override { amounts.push_back(package.RMB); }
};

// A null part or one that is not a text field gives an empty string, so a comparison with real
// text fails instead of crashing.
std::string plain(const std::shared_ptr<rt::DisplayObject>& part) {
    auto* field = dynamic_cast<rt::TextField*>(part.get());
    return field ? field->text() : std::string();
}

// Sends the markup through a real text field, so the expected text loses its tags the same way as
// the text on the board.
std::string plainHtml(const std::string& html) {
    auto field = rt::make<rt::TextField>();
    field->setHtmlText(html);
    return field->text();
}

// Puts a level-12 commander in the city with the skins of the three boards loaded and two award
// tiers, for levels 30 and 60, set by hand.
class RechargeTest : public RechargeCityTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        openCityWith({"firstRechargeSwf", "rechargeSwf", "offlineExpSwf"});
        // An award is a kind and a value. For kinds 3 and 4 the value is a count, while for kind 2
        // it is the item id itself: 110000001 comes back below as the id of the third cell's item.
        vip()->firstRechargeAwards = {{30, {{3, 12345}, {4, 9999}, {2, 110000001}}}, {60, {{3, 50}}}};
        // Drops what entering the city sent, so later comparisons hold the test's own packets
        // alone.
        requests();
    }
    void TearDown() override {
        // The pointer may still lead to a PaySpy on the stack of a test that stopped at a failed
        // assertion before its own reset, so it is cleared here.
        GameConst::skd = nullptr;
        WireTest::TearDown();
    }
    static std::shared_ptr<SignInRegisterProxy> gifts() { return rt::find<SignInRegisterProxy>(); }
    // Has both HUD buttons worked out again from the present state. The table below changes fields
    // directly and then calls this once per row.
    void buttons() {
        send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
        send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    }
};

TEST_F(RechargeTest, TheTrialReplyStartsTheCountdownAndShortBodiesChangeNothing) {
    reply(1056, Fields().intv(30));
    EXPECT_EQ(vip()->experienceTime(), 30);
    EXPECT_TRUE(vip()->counting());
    EXPECT_FALSE(hud()->vipExpBtn->visible()) << "a running trial hides the button";
    // Two bytes stand where the reply holds a four-byte number, so the 30 from before must stay.
    reply(1056, Fields().shortv(1));
    EXPECT_EQ(vip()->experienceTime(), 30);
    // -1 ends the trial: the countdown stops, and the time stays at -1 instead of going back to 0.
    reply(1056, Fields().intv(-1));
    EXPECT_EQ(vip()->experienceTime(), -1);
    EXPECT_FALSE(vip()->counting());
    EXPECT_EQ(shows(GameConst::TURN_INTO_VIP_CONST), 0) << "no become-VIP board while the trial board was never built";

    vip()->vipExpGain();
    send(PacketConst::VIP_TOBE_BOARD_OPEN_S);
    // 0x0420 is 1056, the same number as the trial reply above, and 0x0156 is 342, whose reply
    // follows.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0420, {}}, {0x0156, {}}}));
    reply(342, Fields().byte(1));
    EXPECT_TRUE(vip()->tobeVipPanelHasOpen);
    // The flag is true before the empty body arrives, so a missing byte read as 0 would show.
    reply(342, Fields());
    EXPECT_TRUE(vip()->tobeVipPanelHasOpen) << "a short body changes nothing";
}

// The two HUD buttons: the scene, the open rows, the paid gold against the
// VIP-1 threshold (100), the trial, the claim and the hero gifts.
TEST_F(RechargeTest, TheTwoHudButtonsFollowSceneRowsGoldTrialClaimAndGifts) {
    // One row is the state before the refresh, then what both buttons must look like after it.
    // Open row 44 belongs to the trial button and row 13 to the hero gifts. The threshold is
    // checked from both sides: paid gold of 99 leaves a running trial at 30, while 100 hides the
    // trial button.
    struct Case {
        const char* what;
        bool inCity;
        std::set<int> open;
        int32_t paid, trial;
        bool claimed, allGifts;
        bool vipShown, vipOpen, vipBadge, firstShown, firstOpen, heroIcon;
        // The refresh can itself change the trial time: with 100 paid and a trial time of 0 it
        // becomes -1. In the other rows it stays as set.
        int32_t trialAfter;
    };
    // clang-format off
    const std::vector<Case> cases{
        // what                  city   open rows     paid trial claim  gifts  vip: shown open badge first: shown open icon  trial
        {"outside the city",       false, {12, 13, 44}, 0,   0,    false, false, false, false, false, false, false, false, 0},
        {"a trial to take",        true,  {12, 13, 44}, 0,   0,    false, false, true,  true,  true,  true,  true,  false, 0},
        {"paid gold at the threshold", true, {12, 13, 44}, 100, 0, false, false, false, false, true,  true,  true,  false, -1},
        {"a running trial",        true,  {12, 13, 44}, 99,  30,   false, false, false, true,  false, true,  true,  false, 30},
        {"the trial row closed",   true,  {12, 13},     0,   0,    false, false, false, false, false, true,  true,  false, 0},
        {"both rows closed",       true,  {44},         0,   0,    false, false, true,  true,  true,  false, false, false, 0},
        {"claimed, hero gifts open", true, {12, 13, 44}, 60, -1,   true,  false, false, true,  false, true,  true,  true,  -1},
        {"claimed, hero row closed", true, {12, 44},    60,  -1,   true,  false, false, true,  false, false, false, true,  -1},
        // The icon it took before stays on the hidden button.
        {"claimed, every gift taken", true, {12, 13, 44}, 60, -1,  true,  true,  false, true,  false, false, false, true,  -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        city->setInScene(c.inCity);
        guide()->openStr = openString(c.open);
        valuesOf(*self()).goldHasPay = c.paid;
        vip()->setExperienceTime(c.trial);
        vip()->hasGainFirstRechargAward = c.claimed;
        auto g = gifts();
        // One value goes into all six flags, so a row has either the three gifts claimable and
        // taken or none of them.
        g->hasGain1 = g->canGain1 = g->hasGain2 = g->canGain2 = g->hasGain3 = g->canGain3 = c.allGifts;
        // The buttons live on from row to row. Their counts are zeroed first, so a badge seen
        // below comes from this refresh and not from the row before.
        hud()->vipExpBtn->showCount(0);
        hud()->firstRechargeBtn->showCount(0);
        buttons();
        const auto& trial = *hud()->vipExpBtn;
        const auto& first = *hud()->firstRechargeBtn;
        EXPECT_EQ(trial.visible(), c.vipShown);
        EXPECT_EQ(trial.isOpen, c.vipOpen);
        EXPECT_EQ(trial.dotVisible(), c.vipBadge);
        EXPECT_EQ(first.visible(), c.firstShown);
        EXPECT_EQ(first.isOpen, c.firstOpen);
        // Reads the icon's own visible flag and its parent, not whether the player can see it, so
        // it can hold while the button that wears it is hidden, as in the last two rows.
        EXPECT_EQ(hud()->herogiftBtn->visible() && hud()->herogiftBtn->parent() == &first, c.heroIcon);
        EXPECT_EQ(vip()->experienceTime(), c.trialAfter);
    }
    // The tutorial's trial step shows the button anywhere.
    city->setInScene(false);
    // The state is still that of the last row, where the trial button was hidden, and the city is
    // now left as well, so the running guide step alone accounts for the button showing.
    guide()->setRun(true);
    guide()->setCurrentGuideID(20024);
    buttons();
    EXPECT_TRUE(hud()->vipExpBtn->visible());
    EXPECT_TRUE(hud()->vipExpBtn->isOpen);
    guide()->setRun(false);
}

TEST_F(RechargeTest, TheTierIsTheFirstAtOrAboveTheLevel) {
    // Level 12 takes the 30 tier and 30 still does, 31 moves on to 60, and 61 is above the last
    // tier. The 0 there stands for a null pointer.
    const std::vector<std::pair<int32_t, int32_t>> cases{{12, 30}, {30, 30}, {31, 60}, {60, 60}, {61, 0}};
    for (const auto& [level, tier] : cases) {
        const VipProxy::AwardTier* chosen = vip()->awardTierFor(level);
        EXPECT_EQ(chosen ? chosen->level : 0, tier) << level;
    }
    vip()->firstRechargeAwards.clear();
    // Without tiers the answer is null too, so a caller has to test the pointer before reading the
    // awards.
    EXPECT_EQ(vip()->awardTierFor(1), nullptr);
}

TEST_F(RechargeTest, TheFirstRechargeBoardClaimsAtSixtyAndKeepsTheHeroPageAlone) {
    valuesOf(*self()).goldHasPay = 59;
    auto board = open<FirstRechargeMediator>(GameConst::FIRST_RECHARGE_CONST);
    ASSERT_TRUE(board && board->getAwardBtn && board->awardList());
    EXPECT_EQ(board->titleText(), InfoMobileXmlUtild::getClientInfo(FirstRechargeMediator::TITLE));
    EXPECT_TRUE(board->page1->visible());
    EXPECT_FALSE(board->page2->visible());
    EXPECT_TRUE(board->menuTabBar->getBar(1)->visible()) << "the hero-gift row is open";

    // The level-30 tier for level 12: counts through omitNumber, the item alone.
    const auto& cells = board->awardList()->cells();
    ASSERT_EQ(cells.size(), 3u);
    // 12345 is shortened to 1w, one unit of ten thousand with the rest dropped, while 9999 is
    // still written in full. The kind 2 award shows no count, since its value is an id.
    EXPECT_EQ(cells[0]->countText(), "1w");
    EXPECT_EQ(cells[1]->countText(), "9999");
    EXPECT_EQ(cells[2]->countText(), "");
    EXPECT_EQ(cells[0]->item()->id, 145402403);
    EXPECT_EQ(cells[1]->item()->id, 145402429);
    EXPECT_EQ(cells[2]->item()->id, 110000001);
    for (size_t i = 0; i < cells.size(); ++i) {
        // The three cells stand in one line, 92 apart: x is 131, 223 and 315.
        EXPECT_EQ(cells[i]->x(), 131 + 92 * double(i));
        EXPECT_EQ(cells[i]->y(), 226);
    }

    // 59 keeps the claim grey: a tap sends nothing; 60 (pushed) enables it.
    tapAt(*board->getAwardBtn);
    EXPECT_TRUE(requests().empty());
    // The push ends in the new paid gold of 60 and arrives while the board is open, so the claim
    // button has to wake up without the board being reopened.
    reply(272, Fields().byte(0).byte(16).intv(60));
    tapAt(*board->getAwardBtn);
    // 0x0421 is 1057. The list holds one entry, which also shows that the earlier tap at 59 left
    // nothing behind.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0421, {}}}));
    tapAt(*board->rechargeBtn);
    EXPECT_EQ(screens->count(EventConst::RECHARGE_EVENT.name), 1u);

    reply(1057, Fields().byte(0));
    EXPECT_TRUE(board->isStage()) << "a refusal changes nothing";
    EXPECT_FALSE(vip()->hasGainFirstRechargAward);
    // A granted claim sets the flag, closes the board and puts the hero icon on the first-recharge
    // button. The test does not call buttons() here, so the reply itself must bring the HUD up to
    // date.
    reply(1057, Fields().byte(1));
    EXPECT_TRUE(vip()->hasGainFirstRechargAward);
    EXPECT_FALSE(board->isStage());
    EXPECT_TRUE(hud()->herogiftBtn->visible());
    EXPECT_EQ(hud()->herogiftBtn->parent(), hud()->firstRechargeBtn.get());

    // Reopened: the hero page alone, without tabs, titled as its tab.
    open<FirstRechargeMediator>(GameConst::FIRST_RECHARGE_CONST);
    // The checks go on with the pointer from the first opening, so they rely on the mediator being
    // the same object after it was closed and opened again.
    EXPECT_TRUE(board->rechargeViewDropped());
    EXPECT_FALSE(board->page1->visible());
    EXPECT_TRUE(board->page2->visible());
    EXPECT_FALSE(board->menuTabBar->getBar(0)->visible());
    // Row 13 is open, yet the hero tab is hidden as well: with one page left there is nothing to
    // switch to.
    EXPECT_FALSE(board->menuTabBar->getBar(1)->visible());
    EXPECT_EQ(board->titleText(), ClientText::get(FirstRechargeMediator::TAB_HERO));
}

TEST_F(RechargeTest, WithoutTheHeroRowTheBoardHasOneTab) {
    // Row 13, the hero gifts, is missing. The rows are changed before the board opens, so that it
    // is built from them.
    guide()->openStr = openString({12, 44});
    auto board = open<FirstRechargeMediator>(GameConst::FIRST_RECHARGE_CONST);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->menuTabBar->getBar(0)->visible());
    EXPECT_FALSE(board->menuTabBar->getBar(1)->visible());
}

TEST_F(RechargeTest, TheRechargeBoardListsThePackagesAndHandsOneToThePaymentScreen) {
    PaySpy spy;
    // The global keeps a plain pointer to a local object, so it must be reset before the spy goes
    // out of scope.
    GameConst::skd = &spy;
    auto board = open<RechargeMediator>(GameConst::RECHARGE_CONST);
    ASSERT_TRUE(board);
    const auto& cells = board->cells();
    ASSERT_EQ(cells.size(), 6u) << "the shipped packages";
    const double w = cells[0]->skin->width(), h = cells[0]->skin->height();
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells fill a column downwards before the next one starts. Cell 5 has column 5 / 4 = 1
        // and row 5 % 4 = 1, so it stands at x = 30 + w + 12 and y = 70 + h.
        EXPECT_EQ(cells[i]->x(), 30 + double(i / 4) * (w + 12)) << i;
        EXPECT_EQ(cells[i]->y(), 70 + double(i % 4) * h) << i;
    }
    // Nine packages: two columns of four and a third with one.
    const std::vector<std::pair<double, double>> nine{
        {30, 70},         {30, 70 + h},         {30, 70 + 2 * h},     {30, 70 + 3 * h}, {42 + w, 70},
        {42 + w, 70 + h}, {42 + w, 70 + 2 * h}, {42 + w, 70 + 3 * h}, {54 + 2 * w, 70}};
    // cellPlace works from an index and a cell size, so places beyond the six shipped packages can
    // be checked without building cells. Index 8 gives column 2 and row 0: x = 30 + 2 * (w + 12) =
    // 54 + 2 * w.
    for (size_t i = 0; i < nine.size(); ++i) {
        const rt::Point at = RechargeMediator::cellPlace(i, w, h);
        EXPECT_EQ(std::make_pair(at.x, at.y), nine[i]) << i;
    }
    EXPECT_FALSE(cells[0]->presentText->visible()) << "no bonus";
    ASSERT_TRUE(cells[2]->presentText->visible());
    // The client text holds the word "value" where the bonus goes. The expected line is filled in
    // the same way and then stripped of its markup.
    EXPECT_EQ(
        plain(cells[2]->presentText),
        plainHtml(StringTool::replace(InfoMobileXmlUtild::getClientInfo(RechargeCell::TEXT_PRESENT), "value", "10")));
    EXPECT_EQ(plain(cells[1]->rmbText), "30" + plainHtml(InfoMobileXmlUtild::getClientInfo(RechargeCell::TEXT_RMB)));
    EXPECT_EQ(cells[3]->goldText->text(), "1980");
    tapAt(*cells[3]->buyBtn);
    // The wrapper gets the price of 198, not the 1980 gold that the cell shows.
    EXPECT_EQ(spy.amounts, std::vector<int32_t>{198});
    GameConst::skd = nullptr;
    tapAt(*cells[0]->buyBtn);
    // The count is still the one from the tap before. A null wrapper is a normal state that the
    // buy button must cope with.
    EXPECT_EQ(spy.amounts.size(), 1u) << "without a wrapper nothing opens";
}

// Every package cell keeps its price, digits, bonus line, icon and button
// apart, each text whole in its field, and the board stands inside its
// window's frame with nothing of its own around the cells.
TEST_F(RechargeTest, TheRechargeCellsKeepTheirPartsApartInsideTheWindow) {
    auto board = open<RechargeMediator>(GameConst::RECHARGE_CONST);
    ASSERT_TRUE(board && board->windowBorder);
    // Both rectangles are measured against the stage, so their edges can be compared directly.
    // Touching the frame is allowed.
    const rt::Rect frame = board->windowBorder->getBounds(stage.get());
    const rt::Rect content = board->viewComponent()->getBounds(stage.get());
    EXPECT_TRUE(content.x >= frame.x && content.right() <= frame.right() && content.y >= frame.y &&
                content.bottom() <= frame.bottom())
        << "the board (" << content.x << "," << content.y << " " << content.width << "x" << content.height
        << ") inside its window's frame (" << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height
        << ")";
    for (const auto& cell : board->cells()) {
        SCOPED_TRACE(cell->goldText->text());
        std::vector<std::pair<const char*, rt::DisplayObject*>> parts{
            {"price", cell->rmbText.get()}, {"digits", cell->goldText.get()}, {"button", cell->buyBtn.get()}};
        // The bonus line joins the comparison where it is shown; a hidden one may lie under
        // another part.
        if (cell->presentText->visible()) parts.emplace_back("bonus", cell->presentText.get());
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second->getBounds(cell.get()).intersects(parts[j].second->getBounds(cell.get())))
                    << parts[i].first << " runs into the " << parts[j].first;
        for (const auto& field : {cell->rmbText, cell->presentText}) {
            auto* text = dynamic_cast<rt::TextField*>(field.get());
            if (text && text->visible()) {
                EXPECT_LE(text->textWidth(), text->boxWidth()) << text->text();
            }
        }
    }
}

// The offer at VIP levels 1, 4 and 6 with "offlineExpLv" 0,3,6.
TEST_F(RechargeTest, TheOfflineOfferShowsTheOptionsOfTheVipLevelAndALockedPreview) {
    struct Case {
        int32_t vip;
        int shown;
        int locked;  // -1: none
        uint32_t lockText;
    };
    // VIP 1 reaches the first level, 0, and sees that option and a locked one, 2 cells. VIP 4
    // reaches 0 and 3, so the third cell is the preview. VIP 6 reaches all three and nothing is
    // locked.
    const std::vector<Case> cases{
        {1, 2, 1, OfflineExptMediator::TEXT_LOCK_TWO}, {4, 3, 2, OfflineExptMediator::TEXT_LOCK_MORE}, {6, 3, -1, 0}};
    // After the first two numbers comes the count of 3, then three pairs of option number and
    // price: 1 for 0, 2 for 20 and 3 for 40.
    const nettest::Bytes offer =
        Fields().intv(3600).intv(500).intv(3).intv(1).intv(0).intv(2).intv(20).intv(3).intv(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        coreOf(*self()).vipLevel = c.vip;
        // Nothing closes the board between the cases, so from the second one on the offer reaches
        // an open board, which must redraw its cells for the new VIP level.
        reply(458, offer);
        advance(300);
        auto board = rt::find<OfflineExptMediator>();
        ASSERT_TRUE(board && board->isStage());
        EXPECT_EQ(board->shownCells(), c.shown);
        const auto& cells = board->cells();
        for (int i = 0; i < OfflineExptMediator::CELLS; ++i) {
            EXPECT_EQ(cells[size_t(i)].view->visible(), i < c.shown) << i;
            // A locked index of -1 matches no cell, so in the VIP 6 case each cell must be
            // unlocked.
            EXPECT_EQ(cells[size_t(i)].locked, i == c.locked) << i;
        }
        // A price of 0 is shown as the text for a free option, not as a digit.
        EXPECT_EQ(plain(cells[0].label), plainHtml(ClientText::get(OfflineExptMediator::TEXT_FREE)));
        EXPECT_EQ(plain(cells[1].label), "20");
        // The offer's second number, 500, times option 2 gives the stack of 1000.
        EXPECT_EQ(cells[1].item->itemVo()->currentStack, 1000);
        const double width = cells[0].view->width();
        EXPECT_EQ(cells[1].view->x() - cells[0].view->x(), width + OfflineExptMediator::CELL_GAP);
        if (c.locked >= 0) {
            tapAt(*cells[size_t(c.locked)].btn);
            EXPECT_TRUE(requests().empty()) << "the preview claims nothing";
        }
    }
    // The free option claims at once: op 454 with its number; the answer closes the board.
    valuesOf(*self()).gold = 0;
    tapAt(*rt::find<OfflineExptMediator>()->cells()[0].btn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01C6, Fields().intv(1)}}));
    // The answer has no body; its arrival alone closes the board.
    reply(454, Fields());
    EXPECT_FALSE(rt::find<OfflineExptMediator>()->isStage());
    // The body ends before the option count, and the board just closed must stay closed.
    reply(458, Fields().intv(1).intv(2));
    EXPECT_FALSE(rt::find<OfflineExptMediator>()->isStage()) << "a short offer shows nothing";
}

TEST_F(RechargeTest, TheHeroGiftPanelEnablesByClaimAndVipAndClaimsByIndex) {
    auto g = gifts();
    g->totalRegister = 7;
    g->canGain1 = true;
    // Gift 2 is both claimable and taken, to show that taken wins.
    g->hasGain2 = g->canGain2 = true;
    coreOf(*self()).vipLevel = 4;
    auto board = open<FirstRechargeMediator>(GameConst::FIRST_RECHARGE_CONST);
    ASSERT_TRUE(board);
    auto panel = rt::find<HeroGiftMediator>();
    // Opening the first-recharge board already builds the hero panel, but it comes on stage when
    // its tab is tapped.
    ASSERT_TRUE(panel && panel->hasComponent());
    tapAt(*board->menuTabBar->getBar(1));
    advance(50);
    ASSERT_TRUE(panel->isStage());
    EXPECT_EQ(plain(panel->countTxts[0]), StringTool::substitute(InfoMobileXmlUtild::getClientInfo(301), "7"));
    // btnEnabled counts gifts from 1, while getBtns, hasGainMcs and the number sent to the server
    // count from 0: gift 1 is getBtns[0] and claims with 0.
    EXPECT_TRUE(panel->btnEnabled(1));
    EXPECT_FALSE(panel->btnEnabled(2)) << "taken, though claimable";
    EXPECT_TRUE(panel->hasGainMcs[1]->visible());
    EXPECT_FALSE(panel->btnEnabled(3)) << "VIP 4";
    // The taken gift is tapped first and must send nothing, so the one packet expected, 0x0434 or
    // 1076, comes from gift 1.
    tapAt(*panel->getBtns[1]);
    tapAt(*panel->getBtns[0]);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0434, Fields().intv(0)}}));

    // The server also counts from 0, so index 2 makes gift 3 claimable. The commander is still at
    // VIP 4, so the server's word is enough without the level.
    reply(1075, Fields().intv(2));
    EXPECT_TRUE(g->canGain3);
    EXPECT_TRUE(panel->btnEnabled(3));
    reply(1076, Fields().intv(0));
    // The gift counts as taken once the answer names its index, and the open panel follows without
    // being shown again.
    EXPECT_TRUE(g->hasGain1);
    EXPECT_FALSE(panel->btnEnabled(1));
    EXPECT_TRUE(panel->hasGainMcs[0]->visible());
    reply(1076, Fields().intv(7));
    EXPECT_FALSE(g->hasGain3) << "no gift of that index";

    coreOf(*self()).vipLevel = 5;
    g->canGain3 = false;
    // The level and the flag were written directly, so the panel is told by hand to read them
    // again. With the claimable flag off, the VIP level is what enables the third button.
    panel->initAfterShow();
    EXPECT_TRUE(panel->btnEnabled(3)) << "VIP 5 before the server says so";
}

}  // namespace
}  // namespace hud

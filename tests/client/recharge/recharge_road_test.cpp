// The first recharge end to end against recharge.json, played by the input
// script tools/testserver/scenarios/recharge.input in parts, with the screen
// looked at between them (the city, the offline board opened by the server's
// offer on): the free offline option claims with op 454 01000000; the HUD's
// first-recharge button opens the board with the level-30 tier; its recharge
// button opens the recharge board, and a package's buy button opens the
// development channel's payment screen for the package's price, which is
// left; once the server has pushed the paid gold of 60 the claim sends op
// 1057, whose true answer closes the board and gives the HUD button the
// hero-gift icon; reopened, the board shows the hero gift page alone, whose
// first button sends op 1076 00000000. Pictures: build/play-recharge-*.png.
#include <string>
#include <vector>

#include "DevPayWrapper.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/gift/OfflineExptMediator.h"
#include "GameMvc/Mediator/herogift/HeroGiftMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"
#include "GameMvc/Mediator/recharge/RechargeMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "sdk/ChannelSdk.h"
#include "sdk/DevChannelSdk.h"
#include "sdk/SdkBase.h"
#include "view/main/ActivityItem.h"
#include "view/recharge/FirstRechargeAwardListView.h"
#include "view/recharge/RechargeAwardCell.h"
#include "view/recharge/RechargeCell.h"

using namespace boottest;

namespace {

using testsupport::DevPayWrapper;

class RechargeRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 60); }
    static std::string textOf(const std::shared_ptr<rt::DisplayObject>& screen, const char* name) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
        auto* field = box ? dynamic_cast<rt::TextField*>(box->getChildByName(name).get()) : nullptr;
        return field ? field->text() : "";
    }
};

TEST_F(RechargeRoad, FirstRechargeFromTheOfferToTheHeroGift) {
    startRoad("recharge.json");
    DevPayWrapper channel(platform.stage());
    ScriptParts road(scenarioScript("recharge.input"));
    play(road.upTo("play-recharge-offline.png"));
    GameConst::skd = &channel;  // the boot starts without a wrapper

    // The offer (pushed 1.5 s after the entry): the free option and a locked
    // preview at VIP 0.
    ASSERT_TRUE(pumpAdvancingUntil([&] { return boardOnStage<OfflineExptMediator>() != nullptr; }, 20));
    auto offline = boardOnStage<OfflineExptMediator>();
    ASSERT_TRUE(offline) << "the offline board";
    EXPECT_EQ(offline->shownCells(), 2);
    play(road.upTo("tap name cell0/btn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(454).empty(); }, 10));
    EXPECT_EQ(received(454), (std::vector<std::string>{"01000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !boardOnStage<OfflineExptMediator>(); }, 10)) << "the answer closes it";

    // The HUD's first-recharge button: the level-30 tier for level 12.
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->firstRechargeBtn && hud->firstRechargeBtn->visible());
    play(road.upTo("play-recharge-first.png"));
    auto board = boardOnStage<FirstRechargeMediator>();
    ASSERT_TRUE(board && board->awardList() && board->rechargeBtn && board->getAwardBtn);
    const auto& awards = board->awardList()->cells();
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0]->countText(), "1w");
    EXPECT_EQ(awards[1]->countText(), "50");

    // Its recharge button: the recharge board; a package's payment screen, left.
    play(road.upTo("play-recharge-board.png"));
    auto recharge = boardOnStage<RechargeMediator>();
    ASSERT_TRUE(recharge);
    ASSERT_FALSE(recharge->cells().empty());
    const auto& package = recharge->cells()[1];
    play(road.upTo("play-recharge-pay.png"));
    ASSERT_TRUE(channel.dev.screen()) << "the payment screen";
    EXPECT_NE(textOf(channel.dev.screen(), "amountText").find(std::to_string(package->package().RMB)),
              std::string::npos);
    auto* payScreen = dynamic_cast<rt::DisplayObjectContainer*>(channel.dev.screen().get());
    ASSERT_TRUE(payScreen && payScreen->getChildByName("cancelBtn"));
    play(road.upTo("the payment screen left"));
    EXPECT_FALSE(channel.dev.screen());
    ASSERT_TRUE(recharge->closeBtn);
    play(road.upTo("tap name closeBtn"));

    // The server's paid gold, then the claim.
    play(road.upTo("消息头:110"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return FirstRechargeMediator::claimable(); }, 30)) << "the pushed paid gold";
    play(road.upTo("the board again"));
    ASSERT_TRUE(boardOnStage<FirstRechargeMediator>());
    play(road.upTo("tap name getAward_btn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1057).empty(); }, 10));
    EXPECT_EQ(received(1057), (std::vector<std::string>{""}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !boardOnStage<FirstRechargeMediator>(); }, 10)) << "the true answer";
    EXPECT_TRUE(rt::find<VipProxy>()->hasGainFirstRechargAward);
    ASSERT_TRUE(hud->herogiftBtn);
    EXPECT_TRUE(hud->herogiftBtn->visible());
    EXPECT_EQ(hud->herogiftBtn->parent(), hud->firstRechargeBtn.get());

    // Reopened through the icon it wears: the hero gift page alone; gift 1
    // claims index 0.
    play(road.upTo("play-recharge-hero.png"));
    ASSERT_TRUE(boardOnStage<FirstRechargeMediator>());
    EXPECT_FALSE(board->page1->visible());
    auto hero = rt::find<HeroGiftMediator>();
    ASSERT_TRUE(hero && hero->isStage());
    ASSERT_TRUE(hero->btnEnabled(1)) << "op 1075 made gift 1 claimable";
    play(road.upTo("tap name get1_btn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1076).empty(); }, 10));
    EXPECT_EQ(received(1076), (std::vector<std::string>{"00000000"}));
    EXPECT_TRUE(game.errors().empty());
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace

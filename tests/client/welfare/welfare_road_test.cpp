// The welfare window end to end against welfare.json, played by the input
// script tools/testserver/scenarios/welfare.input in parts, with the screen
// looked at between them (the city after the welfare pushes of the entry on):
// the HUD welfare button shows its badge and opens the window on the activity
// tab; the claim of tier 11 sends op 499 0B000000 FFFFFFFF and the reply ends
// the activity's other tier (state 5); the login-day tab claims gift 3 with
// op 1026 03000000; the recharge tab reads "150/500" with the hint of the 350
// still missing, and its first tier sends op 456 01000000. Pictures:
// build/play-welfare-*.png.
#include <string>
#include <vector>

#include "GameMvc/Mediator/gift/ActivitieManagerMeidator.h"
#include "GameMvc/Mediator/gift/ActivitieMediator.h"
#include "GameMvc/Mediator/gift/LoginGiftMediator.h"
#include "GameMvc/Mediator/gift/RechargeGiftMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/Tab/TabBar.h"
#include "view/gift/WelfareCells.h"
#include "view/layout/VList.h"
#include "view/main/ActivityItem.h"

using namespace boottest;

namespace {

class WelfareRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 60); }
    // The cell of the list that shows the record with that id.
    template <class Cell, class Id>
    static std::shared_ptr<Cell> cellOf(const VList& list, Id id) {
        auto found = list.cellsFromTop<Cell>([&](const Cell& c) { return c.visible() && id(c); });
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(WelfareRoad, TheWindowClaimsAnActivityTierALoginDayAndARechargeTier) {
    startRoad("welfare.json");
    ScriptParts road(scenarioScript("welfare.input"));
    play(road.upTo("play-welfare-city.png"));

    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->openWelfareBtn);
    ASSERT_TRUE(hud->openWelfareBtn->visible());
    EXPECT_TRUE(hud->openWelfareBtn->dotVisible()) << "a claimable tier";

    // The window on the activity tab.
    play(road.upTo("play-welfare-activity.png"));
    auto window = rt::find<ActivitieManagerMeidator>();
    ASSERT_TRUE(window && window->isStage());
    EXPECT_EQ(window->selectedTab(), 0);
    auto page = rt::find<ActivitieMediator>();
    ASSERT_TRUE(page && page->giftList());
    auto tier = cellOf<ActivitieGiftListCell>(
        *page->giftList(), [](const ActivitieGiftListCell& c) { return c.tier() && c.tier()->id == 11; });
    ASSERT_TRUE(tier && tier->btn && tier->btn->visible());
    play(road.upTo("tap 1081 270"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(499).empty(); }, 10));
    EXPECT_EQ(received(499), (std::vector<std::string>{"0b000000ffffffff"}));
    auto gifts = rt::find<GiftProxy>();
    ASSERT_TRUE(gifts && gifts->actiivtieListModel);
    const auto& first = *gifts->actiivtieListModel->at(0);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return first.giftArr[0]->state == GiftVO::HAS_GET; }, 10));
    EXPECT_EQ(first.giftArr[1]->state, GiftVO::HAS_GET_COUNT_MAX) << "the claim limit of one is reached";

    // The login-day tab: gift 3.
    ASSERT_TRUE(window->menuTabBar);
    play(road.upTo("play-welfare-login.png"));
    EXPECT_EQ(window->selectedTab(), 1);
    auto login = rt::find<LoginGiftMediator>();
    ASSERT_TRUE(login && login->list());
    auto gift = cellOf<LoginGiftListCell>(*login->list(),
                                          [](const LoginGiftListCell& c) { return c.gift() && c.gift()->id == 3; });
    ASSERT_TRUE(gift);
    play(road.upTo("tap 547 556"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1026).empty(); }, 10));
    EXPECT_EQ(received(1026), (std::vector<std::string>{"03000000"}));

    // The recharge tab: 150 of 500, 350 missing; the first tier claims.
    play(road.upTo("play-welfare-recharge.png"));
    auto recharge = rt::find<RechargeGiftMediator>();
    ASSERT_TRUE(recharge && recharge->label && recharge->descText && recharge->list());
    EXPECT_EQ(recharge->label->text(), "150/500");
    EXPECT_TRUE(recharge->descText->visible());
    EXPECT_NE(recharge->descText->text().find("350"), std::string::npos) << recharge->descText->text();
    auto first100 = cellOf<RechargeGiftCell>(*recharge->list(),
                                             [](const RechargeGiftCell& c) { return c.tier() && c.tier()->id == 1; });
    ASSERT_TRUE(first100);
    play(road.upTo("tap 547 253"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(456).empty(); }, 10));
    EXPECT_EQ(received(456), (std::vector<std::string>{"01000000"}));

    EXPECT_TRUE(game.errors().empty());
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace

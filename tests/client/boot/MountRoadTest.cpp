// The mount board end to end, driven by the input script that scripts/play
// runs headless for the mount scenario (tools/testserver/scenarios/
// mount.input against mount.json): the HUD's mount button opens the board
// on its info tab with the pushed record; the ride button dismounts (op
// 509) and the city commander loses the mount sheets; the upgrade tab shows
// 3 of 5 items in red, ticking auto-buy prices the two missing ones, one
// attempt sends op 508 with auto-buy and the reply's luck reads 25.5 %; the
// weapon tab sends op 510; on the chip tab a chip dragged from the grid onto
// hole 2 sends op 1029 (insert, hole 3, the chip's number) and the reply
// fills the hole. Pictures: build/play-mount-*.png.
#include <map>

#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Mediator/mount/MountChipMediator.h"
#include "GameMvc/Mediator/mount/MountInfoMediator.h"
#include "GameMvc/Mediator/mount/MountManagerMediator.h"
#include "GameMvc/Mediator/mount/MountTransfromMediator.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "RoadFixture.h"
#include "VO/ChipItemVo.h"
#include "rt/text/TextField.h"
#include "view/Item/ChipItemView.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/Tab/TabBar.h"
#include "view/layout/GridView.h"
#include "view/newScene/MountRole.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// What shows at one picture of the road.
struct Seen {
    bool board = false, riding = false, mountSheets = false, marketLogo = false;
    int tab = -1;
    std::string rideLabel, itemCount, luck, upgradeTip;
    uint32_t itemColour = 0;
    int32_t gold = -1;
};

class MountRoad : public RoadFixture {};

TEST_F(MountRoad, TheBoardRidesUpgradesAndInlaysAgainstTheServer) {
    startRoad("mount.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("mount.input"),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<MountManagerMediator>();
            auto mount = rt::find<MountProxy>();
            auto city = rt::find<CityMediator>();
            s.board = board && board->isStage();
            if (board && board->currentMediator()) {
                for (size_t i = 0; i < board->mediators().size(); ++i)
                    if (board->mediators()[i] == board->currentMediator()) s.tab = int(i);
            }
            s.riding = mount && mount->state;
            s.mountSheets = city && city->myRole && city->myRole->mountSkin() && city->myRole->mountSkin()->visible();
            if (auto info = rt::find<MountInfoMediator>(); info && info->upLabel) s.rideLabel = info->upLabel->text();
            if (auto info = rt::find<MountInfoMediator>(); info && info->built())
                if (auto* page = dynamic_cast<rt::DisplayObjectContainer*>(info->viewSkin().get()))
                    if (auto logo = page->getChildByName("marketValueLogo"))
                        s.marketLogo = logo->visible() && logo->stage();
            if (auto up = rt::find<MountupgradeMediator>(); up && up->built()) {
                if (up->itemNumText) s.itemCount = up->itemNumText->text(), s.itemColour = up->itemNumText->textColor();
                if (up->luckText) s.luck = up->luckText->text();
                s.upgradeTip = up->upgradeTip();
                s.gold = up->gold();
            }
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);

    const Seen& info = seen["play-mount-info.png"];
    EXPECT_TRUE(info.board);
    EXPECT_EQ(info.tab, 0);
    EXPECT_TRUE(info.riding);
    EXPECT_TRUE(info.mountSheets) << "the commander rides mount 1";
    EXPECT_TRUE(info.marketLogo) << "the login's market-value note shows the mount board's logo";
    EXPECT_NE(MarketValueTool::marketStr(MarketValueTool::MARKET_VALUE_MOUNT).find("铁骑战车"), std::string::npos);
    EXPECT_EQ(info.rideLabel, InfoXmlUtild::getClientInfo(MountInfoMediator::TEXT_DISMOUNT));
    EXPECT_EQ(received(509), std::vector<std::string>{""});

    const Seen& upgrade = seen["play-mount-upgrade.png"];
    EXPECT_EQ(upgrade.tab, 1);
    EXPECT_FALSE(upgrade.riding);
    EXPECT_FALSE(upgrade.mountSheets) << "dismounted: the plain figure";
    EXPECT_EQ(upgrade.rideLabel, InfoXmlUtild::getClientInfo(MountInfoMediator::TEXT_RIDE));
    EXPECT_EQ(upgrade.itemCount, "3/5");
    EXPECT_EQ(upgrade.itemColour, MountChainPage::SHORT);
    EXPECT_EQ(upgrade.upgradeTip, InfoXmlUtild::getClientInfo(MountupgradeMediator::TIP_ITEMS));
    const Seen& autoBuy = seen["play-mount-autobuy.png"];
    EXPECT_EQ(autoBuy.gold, 20) << "two missing items at the mall's 10 gold";
    EXPECT_EQ(autoBuy.upgradeTip, "") << "800 gold cover them";
    EXPECT_EQ(received(508), std::vector<std::string>{"01"}) << "one attempt with auto-buy";
    EXPECT_EQ(seen["play-mount-luck.png"].luck, "25.5%");
    EXPECT_EQ(received(510), std::vector<std::string>{"00"});

    // The chip tab: the grid's chip dragged onto hole 2.
    auto chips = rt::find<MountChipMediator>();
    auto grid = rt::find<ChipSynethesisMediator>();
    ASSERT_TRUE(chips && chips->built() && grid && grid->gridView());
    auto* cell = grid->getItemViewByPropId(310000101);
    ASSERT_TRUE(cell) << "the bag's chip in the grid";
    const rt::Rect from = cell->getBounds(platform.stage());
    const rt::Rect to = chips->chipviews[2]->getBounds(platform.stage());
    auto* s = platform.stage();
    s->pointerDown(from.x + from.width / 2, from.y + from.height / 2);
    s->pointerMove(from.x + from.width / 2 + 5, from.y + from.height / 2 + 5);
    s->pointerMove(to.x + to.width / 2, to.y + to.height / 2);
    s->pointerUp(to.x + to.width / 2, to.y + to.height / 2);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1029).empty(); }, 10)) << "op 1029";
    EXPECT_EQ(received(1029), std::vector<std::string>{"010003000000fc010000"}) << "insert, hole 3, chip 508";
    ASSERT_TRUE(pumpAdvancingUntil([&] { return chips->chipviews[2]->itemVo() != nullptr; }, 10));
    platform.renderNow();
    EXPECT_TRUE(platform.screen().save(std::string(GAME_BINARY_DIR) + "/play-mount-inlaid.png"));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

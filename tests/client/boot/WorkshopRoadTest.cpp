// The equipment workshop end to end against the test server's scenario
// workshop.json (the demo with the workshop's tabs open), by an input
// script as a player taps: the board opens as the NPC function opens it;
// the compose tab hears the commander (kind 1) and his weapon slot (kind 3)
// and asks its need (op 329: compose, by piece, the rifle's config id, the
// commander's id); the page shows the aim, the needed piece and "5/2" in
// green; the compose tap sends op 330 (the aim, no gold, from a slot, the
// commander, the rifle's instance number); the reply asks again and "5/8"
// shows in red with the compose button locked (client text 3038); the bag
// button and a bag piece ask about that piece with -1 as the general.
// Pictures: build/workshop-compose.png, build/workshop-short.png,
// build/workshop-bag.png.

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameMvc/Mediator/equipment/EquipmentBackpackMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "RoadFixture.h"
#include "WorkshopSelections.h"
#include "rt/text/TextField.h"
#include "view/Item/EquipView.h"
#include "view/Item/ItemView.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/workshop-";

class WorkshopRoad : public RoadFixture {
protected:
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    void play(const std::string& script) { runScript(script, shots(), 60); }
};

TEST_F(WorkshopRoad, ComposeTheCommandersRifleThenAskAboutABagPiece) {
    startRoad("workshop.json");
    auto& facade = GameFacade::getInstance();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = rt::find<CityMediator>()) && city->inScene(); }, 60));
    auto kinds = std::make_shared<testsupport::WorkshopSelections>();
    facade.registerMediator(kinds);

    facade.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::EQUIPMENT_CONST));
    std::shared_ptr<EquipmentMediator> board;
    ASSERT_TRUE(wait([&] { return (board = rt::find<EquipmentMediator>()) && board->isStage(); }));
    EXPECT_EQ(kinds->kinds, (std::vector<int32_t>{1, 3})) << "the commander, then his weapon slot";
    auto compose = rt::find<EquipmentComposeMediator>();
    ASSERT_TRUE(compose && compose->hasComponent());
    ASSERT_TRUE(wait([&] { return compose->materialNumText && compose->materialNumText->text() == "5/2"; }))
        << "the need reply fills the page";
    EXPECT_EQ(received(329), (std::vector<std::string>{"01018158840ce9030000"}));
    EXPECT_NE(compose->materialNumText->htmlText().find("#00ff00"), std::string::npos) << "enough: green";
    ASSERT_TRUE(compose->aimView->itemVo());
    EXPECT_EQ(compose->aimView->itemVo()->id, 210000002);
    ASSERT_TRUE(compose->needView->itemVo());
    EXPECT_EQ(compose->needView->itemVo()->id, 210000001);
    EXPECT_EQ(compose->okState(), EquipmentComposeMediator::ButtonState::Enabled);
    play("wait 800\nshot " + kShots + "compose.png\ntap name ok_btn\nwait 300\n");

    ASSERT_TRUE(wait([&] { return !received(330).empty(); }));
    EXPECT_EQ(received(330), (std::vector<std::string>{"8258840c0002e903000059020000"}));
    ASSERT_TRUE(wait([&] { return compose->materialNumText->text() == "5/8"; })) << "the reply asks again";
    EXPECT_GE(received(329).size(), 2u);
    EXPECT_NE(compose->materialNumText->htmlText().find("#ff0000"), std::string::npos) << "short: red";
    EXPECT_EQ(compose->okState(), EquipmentComposeMediator::ButtonState::Locked);
    EXPECT_EQ(compose->okTip(), InfoXmlUtild::getClientInfo(EquipmentComposeMediator::TIP_MATERIAL));
    play("wait 800\nshot " + kShots + "short.png\ntap name backpackBtn\nwait 500\n");

    std::shared_ptr<EquipmentBackpackMediator> grid;
    ASSERT_TRUE(wait([&] {
        return (grid = rt::find<EquipmentBackpackMediator>()) && grid->hasComponent() && grid->cellOf(507);
    })) << "the bag grid lists the medal (its library loads first)";
    const size_t asked = received(329).size();
    tapOn(*grid->cellOf(507));
    ASSERT_TRUE(wait([&] { return received(329).size() > asked; }));
    EXPECT_EQ(received(329).back(), "01018958840cffffffff") << "a bag piece: the general is -1";
    EXPECT_EQ(rt::find<EquipmentProxy>()->selectedVO.type, EquipmentSelectedVO::BAG_PIECE);
    play("wait 800\nshot " + kShots + "bag.png\n");
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

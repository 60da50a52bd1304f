// The workshop's strengthen, resolve and chip tabs and the forging board
// end to end against the test server's scenario workshop_pages.json (the
// workshop scenario at VIP level 3, hole prices 100, 200, 400, 800, the
// commander's rifle with two open holes and two closed, and answers for the
// strengthen, resolve and chip ops), by an input script as a player taps:
// the strengthen tab shows the rifle's stars and a tap strengthens it
// (op 348: not automatic, a worn piece, the commander, the rifle); the
// automatic button sends the same with the automatic flag until stop; the
// resolve tab resolves a bag piece at the end of its animation (op 331); a
// quality-4 medal asks first, and the piece resolved is the one confirmed
// even when another piece is tapped during the animation; a closed hole
// asks with the price at two open holes (400) and opens (op 319); the bag's
// chip dragged onto an open hole is inlaid (op 349); NPC function 9 opens
// the forging board and sends nothing.
// Pictures: build/workshop-strengthen.png, build/workshop-resolve.png,
// build/workshop-resolve-ask.png, build/workshop-chip.png,
// build/workshop-inlay.png, build/workshop-forging.png.

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Mediator/equip/ForgoingMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentBackpackMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentChipMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentResolveMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentStrengthMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "VO/FuncVO.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/Item/EquipView.h"
#include "view/Item/ItemView.h"
#include "view/equipment/EquipmentChipCell.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/workshop-";

class WorkshopPagesRoad : public RoadFixture {
protected:
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    void play(const std::string& script) { runScript(script, shots(), 60); }
};

TEST_F(WorkshopPagesRoad, StrengthenResolveOpenAHoleAndOpenTheForgingBoard) {
    startRoad("workshop_pages.json");
    auto& facade = GameFacade::getInstance();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = rt::find<CityMediator>()) && city->inScene(); }, 60));
    auto alerts = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{"SHOW_ALERT"}, "PagesAlerts");
    facade.registerMediator(alerts);
    runClock(2000);  // the value pushes after entering

    facade.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::EQUIPMENT_CONST));
    std::shared_ptr<EquipmentMediator> board;
    ASSERT_TRUE(wait([&] { return (board = rt::find<EquipmentMediator>()) && board->isStage(); }));

    // Strengthen: the commander's rifle, 5 stars, level 2.
    facade.send(EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, 1);
    auto strength = rt::find<EquipmentStrengthMediator>();
    ASSERT_TRUE(strength && strength->hasComponent());
    ASSERT_TRUE(wait([&] { return strength->moneyText && strength->moneyText->text() == "100"; }))
        << "the need reply fills the page";
    EXPECT_EQ(received(336).front(), "02e903000059020000");
    ASSERT_TRUE(strength->star && strength->star->visible());
    EXPECT_EQ(strength->star->x(), double((360 - 5 * 24) >> 1));
    EXPECT_TRUE(strength->okEnabled());
    EXPECT_TRUE(strength->autoEnabled()) << "VIP 3 may use the automatic mode";
    play("wait 800\nshot " + kShots + "strengthen.png\n" + tapAt(*strength->ok_btn) + "wait 300\n");
    ASSERT_TRUE(wait([&] { return !received(348).empty(); }));
    EXPECT_EQ(received(348).front(), "0002e903000059020000");

    ASSERT_TRUE(wait([&] { return strength->autoEnabled(); }));
    play(tapAt(*strength->auto_btn) + "wait 3500\n");
    ASSERT_TRUE(wait([&] { return received(348).size() >= 3; }));
    ASSERT_TRUE(strength->stop_btn->visible());
    play(tapAt(*strength->stop_btn) + "wait 300\n");
    EXPECT_FALSE(strength->autoRunning());
    const auto strengthens = received(348);
    for (std::size_t i = 1; i < strengthens.size(); ++i) EXPECT_EQ(strengthens[i], "0102e903000059020000") << i;
    runClock(3000);
    EXPECT_EQ(received(348).size(), strengthens.size()) << "stopped: nothing more";

    // Resolve: the bag's spare rifle.
    facade.send(EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, 2);
    auto resolve = rt::find<EquipmentResolveMediator>();
    auto grid = rt::find<EquipmentBackpackMediator>();
    ASSERT_TRUE(resolve && resolve->hasComponent());
    ASSERT_TRUE(wait([&] { return grid && grid->hasComponent() && grid->cellOf(506); }));
    tapOn(*grid->cellOf(506));
    ASSERT_TRUE(wait([&] { return resolve->aimEquip->itemVo() != nullptr; })) << "allowed";
    EXPECT_EQ(received(329).back(), "02018158840c");
    play(tapAt(*resolve->ok_btn) + "wait 100\nshot " + kShots + "resolve.png\nwait 1500\n");
    ASSERT_TRUE(wait([&] { return !received(331).empty(); }));
    EXPECT_EQ(received(331).front(), "01fa010000");

    // A quality-4 medal asks before it is resolved; a tap on another piece
    // during the animation leaves the confirmed one the piece resolved.
    ASSERT_TRUE(wait([&] { return grid->cellOf(509) && grid->cellOf(506); }));
    tapOn(*grid->cellOf(509));
    ASSERT_TRUE(wait([&] { return resolve->aimEquip->itemVo() && resolve->aimEquip->itemVo()->number == 509; }));
    EXPECT_EQ(received(329).back(), "02018858840c");
    const auto alertsBeforeMedal = alerts->count("SHOW_ALERT");
    play(tapAt(*resolve->ok_btn) + "wait 300\n");
    ASSERT_EQ(alerts->count("SHOW_ALERT"), alertsBeforeMedal + 1) << "quality 4 asks";
    const auto* medal = alerts->named("SHOW_ALERT").back()->body(EventConst::SHOW_ALERT);
    const auto medalVo = resolve->aimEquip->itemVo();
    EXPECT_EQ(medal->desc, StringTool::replace(InfoXmlUtild::getClientInfo(EquipmentResolveMediator::CONFIRM), "{p0}",
                                               medalVo->colorName()));
    EXPECT_EQ(received(331).size(), 1u) << "nothing before the answer";
    play("tap name yesBtn\nwait 100\n");
    tapOn(*grid->cellOf(506));
    ASSERT_TRUE(wait([&] { return resolve->aimEquip->itemVo() && resolve->aimEquip->itemVo()->number == 506; }))
        << "the selection moves on";
    play("wait 100\nshot " + kShots + "resolve-ask.png\n");
    ASSERT_TRUE(wait([&] { return received(331).size() >= 2; }));
    EXPECT_EQ(received(331)[1], "01fd010000") << "the medal (509), not the piece tapped since";

    // Chip inlay: the third hole of the rifle is closed.
    facade.send(EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, 3);
    auto chip = rt::find<EquipmentChipMediator>();
    ASSERT_TRUE(chip && chip->hasComponent());
    auto hole = chip->hole(1, 3);
    ASSERT_TRUE(hole && hole->visible() && !hole->isOpen());
    EXPECT_TRUE(chip->hole(1, 1)->isOpen());
    play("wait 500\nshot " + kShots + "chip.png\n" + tapAt(*hole) + "wait 300\n");
    ASSERT_EQ(alerts->count("SHOW_ALERT"), alertsBeforeMedal + 2);
    const auto* ask = alerts->named("SHOW_ALERT").back()->body(EventConst::SHOW_ALERT);
    EXPECT_NE(ask->desc.find("400"), std::string::npos) << ask->desc;
    play("tap name yesBtn\nwait 100\n");
    ASSERT_TRUE(wait([&] { return !received(319).empty(); }));
    EXPECT_EQ(received(319).front(),
              "0200000059020000"
              "02000000"
              "e9030000");
    ASSERT_TRUE(wait([&] { return hole->isOpen(); })) << "the reply opens the hole";

    // The bag's chip (510) dragged onto the rifle's second hole (open, empty).
    auto chips = rt::find<ChipSynethesisMediator>(ChipSynethesisMediator::NAME_EQUIP);
    ASSERT_TRUE(chips && chips->gridView());
    ItemView* chipCell = nullptr;
    ASSERT_TRUE(wait([&] { return (chipCell = chips->getItemViewByPropId(310000101)) != nullptr; }))
        << "the bag's chip in the grid";
    auto second = chip->hole(1, 2);
    ASSERT_TRUE(second && second->isOpen() && !second->holeChip());
    const rt::Rect from = chipCell->getBounds(nullptr), to = second->getBounds(nullptr);
    const auto at = [](double x, double y) { return std::to_string(int(x)) + " " + std::to_string(int(y)); };
    play("press " + at(from.x + from.width / 2, from.y + from.height / 2) + "\nmove " +
         at(from.x + from.width / 2 + 5, from.y + from.height / 2 + 5) + " 100\nmove " +
         at(to.x + to.width / 2, to.y + to.height / 2) + " 300\nrelease\nwait 300\n");
    ASSERT_TRUE(wait([&] { return !received(349).empty(); })) << "op 349";
    EXPECT_EQ(received(349).front(),
              "0200000059020000"
              "fe010000"
              "01000000"
              "e9030000")
        << "a worn piece, the rifle, chip 510, hole 2, the commander";
    play("wait 500\nshot " + kShots + "inlay.png\n");

    // The forging board of NPC function 9.
    const std::vector<int> workshopOps{319, 329, 330, 331, 334, 336, 348, 349, 351};
    std::vector<std::size_t> before;
    for (int op : workshopOps) before.push_back(received(op).size());
    FuncVO forging;
    forging.type = 9;
    auto npc = rt::find<NpcBoardMediator>();
    ASSERT_TRUE(npc);
    npc->act(forging);
    std::shared_ptr<ForgoingMediator> forge;
    ASSERT_TRUE(wait([&] { return (forge = rt::find<ForgoingMediator>()) && forge->isStage(); }));
    EXPECT_TRUE(forge->isVisible);
    play("wait 800\nshot " + kShots + "forging.png\n");
    for (std::size_t i = 0; i < workshopOps.size(); ++i)
        EXPECT_EQ(received(workshopOps[i]).size(), before[i])
            << "the forging board sends nothing: op " << workshopOps[i];
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

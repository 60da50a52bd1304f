// The equipment workshop on the shipped skin, with every registered class:
// the board's tabs and their open gates, the selection sequences the panel
// sends (captured with the selection kind at each notification), the need
// requests they cause on the compose tab byte for byte, the bag button and
// the equipment bag grid (picks, bag changes, locks), the chip and resolve
// tabs' effects on the panel, and the tab pages bound on their first choice.
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameMvc/Mediator/equipment/EquipmentBackpackMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentSharePanelMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "TraceCapture.h"
#include "VO/EquipVo.h"
#include "VO/PlayerVO.h"
#include "WireFixture.h"
#include "WorkshopSelections.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/equipment/EquipmentCells.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace hud {
namespace {

constexpr uint16_t OP_NEED = 329;
constexpr int32_t WEAPON = 210000001, BAG_PIECE = 210000009, MATERIAL = 110000001;

class Workshop : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("equipmentSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/equipmentSwf.xml"));
        showHud();
        enterGame(openString({19, 23, 35, 55}));
        auto generals = rt::find<GeneralInfosProxy>();
        commander = generals->selfGeneral();
        commander->id = 1001;
        commander->index2 = "r1001";
        commander->name = "铁壁";
        weapon = piece(WEAPON, 601);
        weapon->equipType = 1;
        commander->equips = {weapon};
        second = std::make_shared<GeneralVO>();
        second->id = 1002;
        second->index2 = "g1002";
        second->name = "巴顿";
        generals->setGeneralArr(GeneralInfosProxy::GeneralList{commander, second});
        auto bag = rt::find<BackpackProxy>();
        auto material = ItemXmlUtil::createItemById(MATERIAL, -1, false);
        ASSERT_TRUE(material);
        material->number = 501;
        material->currentStack = 5;
        bag->addItem(material);
        bagPiece = piece(BAG_PIECE, 507);
        bag->addItem(bagPiece);
        selections = std::make_shared<testsupport::WorkshopSelections>();
        rt::Facade::getInstance().registerMediator(selections);
        requests();
    }
    static EquipVoPtr piece(int32_t id, int32_t number) {
        auto p = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(id, -1, false));
        EXPECT_TRUE(p) << id;
        if (!p) return std::make_shared<EquipVo>();
        p->number = number;
        p->currentStack = 1;
        return p;
    }
    void open(std::optional<int32_t> tab = std::nullopt) {
        if (tab)
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::EQUIPMENT_CONST, EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, *tab));
        else send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::EQUIPMENT_CONST));
        advance(100);
        board = rt::find<EquipmentMediator>();
        panel = rt::find<EquipmentSharePanelMediator>();
        grid = rt::find<EquipmentBackpackMediator>();
        ASSERT_TRUE(board && board->isStage());
        ASSERT_TRUE(panel && panel->hasComponent);
    }
    void chooseTab(int32_t tab) {
        send(EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, tab);
        advance(50);
    }
    static Sent need(int kind, int32_t a, int32_t b) { return {OP_NEED, Fields().byte(1).byte(kind).intv(a).intv(b)}; }
    EquipmentSelectedVO& selection() { return rt::find<EquipmentProxy>()->selectedVO; }

    testsupport::TraceCapture traces;
    PlayerVOPtr commander;
    GeneralVOPtr second;
    EquipVoPtr weapon, bagPiece;
    std::shared_ptr<testsupport::WorkshopSelections> selections;
    std::shared_ptr<EquipmentMediator> board;
    std::shared_ptr<EquipmentSharePanelMediator> panel;
    std::shared_ptr<EquipmentBackpackMediator> grid;
};

}  // namespace

// Showing the board chooses the own commander and its weapon: the compose
// tab hears kind 1, then kind 3, and asks about the worn weapon; the tab
// buttons follow the open indexes; the corselet cell shows for the own
// commander on the compose tab.
TEST_F(Workshop, ShowingChoosesTheCommandersWeaponSlot) {
    enterGame(openString({19, 23}));
    open();
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, WEAPON, 1001)}));
    EXPECT_EQ(board->titleText(), "装备工坊");
    const std::vector<bool> shown = {board->menuTabBar->getBar(0)->visible(), board->menuTabBar->getBar(1)->visible(),
                                     board->menuTabBar->getBar(2)->visible(), board->menuTabBar->getBar(3)->visible()};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(board->helpId(), 3041);
    EXPECT_TRUE(rt::find<EquipmentComposeMediator>()->hasComponent());
    EXPECT_TRUE(panel->tempEquipCell7->visible());
    EXPECT_EQ(panel->tempEquipCell1->data(), weapon);
    EXPECT_TRUE(panel->selectedHero->selected());
    EXPECT_EQ(panel->selectedEquip, panel->tempEquipCell1);
    EXPECT_EQ(panel->tempEquipCell1->label(), "武器");
    EXPECT_EQ(panel->tempEquipCell5->tag, 6);
    EXPECT_EQ(panel->figureUrl(), GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*commander)) + ".p");

    // Shown again: the same two choices.
    send(EventConst::HIDE_UI, std::string(EquipmentMediator::NAME));
    advance(50);
    open();
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, WEAPON, 1001)}));
}

// Taps on the panel's cells, each with the kinds it sends and the need
// requests of the compose tab.
TEST_F(Workshop, GeneralAndSlotTapsSendTheirSelections) {
    open();
    selections->take();
    requests();
    struct Case {
        const char* what;
        std::function<void()> tap;
        std::vector<int32_t> kinds;
        std::vector<Sent> sent;
    };
    const std::vector<Case> cases = {
        {"the other general: his empty weapon slot", [&] { tapAt(*panel->heroCells[1]); }, {1, 3}, {need(2, 1002, 1)}},
        {"the highlighted general again: nothing", [&] { tapAt(*panel->heroCells[1]); }, {}, {}},
        {"his hat slot", [&] { tapAt(*panel->equipCells[3]); }, {3}, {need(2, 1002, 2)}},
        {"an empty general cell: nothing", [&] { tapAt(*panel->heroCells[3]); }, {}, {}},
        {"the commander: his worn weapon", [&] { tapAt(*panel->heroCells[0]); }, {1, 3}, {need(1, WEAPON, 1001)}},
    };
    for (const auto& c : cases) {
        c.tap();
        EXPECT_EQ(selections->take(), c.kinds) << c.what;
        EXPECT_EQ(requests(), c.sent) << c.what;
    }
    EXPECT_FALSE(panel->heroCells[3]->selected());
}

// The corselet cell: on the compose tab for the own commander only, never
// on the strengthen tab; a corselet chosen on the compose tab becomes the
// weapon slot on the strengthen tab.
TEST_F(Workshop, TheCorseletCellAndItsSlotAcrossTabs) {
    open();
    requests();
    tapAt(*panel->tempEquipCell7);
    EXPECT_EQ(selection().equipType, 7);
    EXPECT_EQ(requests(), (std::vector<Sent>{need(2, 1001, 7)}));
    chooseTab(EquipmentWorkshop::STRENGTH_TAB);
    EXPECT_FALSE(panel->tempEquipCell7->visible());
    EXPECT_EQ(selection().type, EquipmentSelectedVO::SLOT);
    EXPECT_EQ(selection().equipType, 1) << "the weapon replaces the corselet";
    EXPECT_EQ(board->helpId(), 3042);
    EXPECT_TRUE(EquipmentWorkshop::pageBuilt(EquipmentWorkshop::STRENGTH_TAB)) << "the strengthen page is bound";
    chooseTab(EquipmentWorkshop::COMPOSE_TAB);
    EXPECT_TRUE(panel->tempEquipCell7->visible());
    tapAt(*panel->heroCells[1]);
    EXPECT_FALSE(panel->tempEquipCell7->visible()) << "not the own commander";
}

// The bag button keeps a slot selection on the compose tab (asked again);
// a bag piece becomes kind 4 and is asked about with -1; the chip tab turns
// it into kind 2 and hides the panel; back on the compose tab the general
// and slot are chosen again.
TEST_F(Workshop, TheBagButtonTheBagGridAndTheChipTab) {
    open();
    selections->take();
    requests();
    tapAt(*panel->backpackCell);
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{3}));
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, WEAPON, 1001)}));
    EXPECT_EQ(panel->backpackFrame->currentFrame(), 2);
    EXPECT_FALSE(panel->figureGroup->visible());
    ASSERT_TRUE(grid && grid->hasComponent());
    EXPECT_EQ(grid->itemTypes, (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(grid->cellOf(507));
    EXPECT_EQ(grid->getItemViewByPropId(BAG_PIECE), grid->cellOf(507));
    EXPECT_EQ(grid->getItemViewByPropId(999), nullptr);

    tapAt(*grid->cellOf(507));
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{4}));
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, BAG_PIECE, -1)}));
    EXPECT_EQ(grid->markedCell(), grid->cellOf(507));

    chooseTab(EquipmentWorkshop::CHIP_TAB);
    EXPECT_EQ(selection().type, EquipmentSelectedVO::CHIP_BAG);
    EXPECT_FALSE(panel->viewComponent()->visible());
    EXPECT_TRUE(requests().empty()) << "the chip tab hears no selection";
    EXPECT_TRUE(EquipmentWorkshop::pageBuilt(EquipmentWorkshop::CHIP_TAB)) << "the chip page is bound";

    chooseTab(EquipmentWorkshop::COMPOSE_TAB);
    EXPECT_TRUE(panel->viewComponent()->visible());
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, WEAPON, 1001)}));
    EXPECT_TRUE(panel->figureGroup->visible());
    EXPECT_FALSE(grid->viewComponent()->visible());
}

// On the resolve tab the panel lists its grid anew after every bag change
// the grid follows: a piece the bag does not hold loses the cell the change
// gave it (on the compose tab it keeps it, as below).
TEST_F(Workshop, OnTheResolveTabABagChangeListsTheGridAnew) {
    open();
    chooseTab(EquipmentWorkshop::RESOLVE_TAB);
    ASSERT_TRUE(grid && grid->hasComponent());
    const size_t listed = grid->cells().size();
    send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{piece(WEAPON, 778), 1, ItemCountChange::ADDED});
    EXPECT_EQ(grid->cellOf(778), nullptr);
    EXPECT_EQ(grid->cells().size(), listed);
    EXPECT_EQ(grid->showType, EquipmentSharePanelMediator::SHOW_RESOLVE);
}

// The resolve tab works from the bag: the general cells take no taps and
// the grid lists resolvable pieces; bag changes follow the grid (an added
// piece at the end, a removed one gone, a stack's count), locks stop picks.
TEST_F(Workshop, TheResolveTabAndTheBagGridFollowingTheBag) {
    open();
    chooseTab(EquipmentWorkshop::RESOLVE_TAB);
    EXPECT_EQ(panel->tabIndex(), 2);
    EXPECT_FALSE(panel->heroCells[0]->mouseChildren());
    ASSERT_TRUE(grid && grid->viewComponent()->visible());
    EXPECT_EQ(grid->showType, EquipmentSharePanelMediator::SHOW_RESOLVE);
    chooseTab(EquipmentWorkshop::COMPOSE_TAB);
    EXPECT_TRUE(panel->heroCells[0]->mouseChildren());
    tapAt(*panel->backpackCell);
    selections->take();
    requests();

    auto added = piece(WEAPON, 777);
    const size_t before = grid->cells().size();
    send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{added, 1, ItemCountChange::ADDED});
    ASSERT_EQ(grid->cells().size(), before + 1);
    EXPECT_EQ(grid->cells().back(), grid->cellOf(777));
    send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{added, 0, ItemCountChange::REMOVED});
    EXPECT_EQ(grid->cellOf(777), nullptr);
    EXPECT_EQ(grid->cells().size(), before);

    send(EventConst::BACKPACK_LOCK_ITEM1, ItemLockChange{507, true});
    ASSERT_TRUE(grid->cellOf(507));
    EXPECT_TRUE(grid->cellOf(507)->isLock());
    selections->take();
    requests();
    tapAt(*grid->cellOf(507));
    EXPECT_TRUE(selections->take().empty()) << "a locked piece is not chosen";
    send(EventConst::BACKPACK_LOCK_ITEM1, ItemLockChange{507, false});
    tapAt(*grid->cellOf(507));
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{4}));
}

// Opening at a tab through the follow-up shows that tab; choosing the
// current tab again changes nothing.
TEST_F(Workshop, OpeningAtATabThroughTheFollowUp) {
    open(EquipmentWorkshop::STRENGTH_TAB);
    EXPECT_EQ(board->currentTab(), 1);
    EXPECT_EQ(panel->tabIndex(), 1);
    EXPECT_FALSE(panel->tempEquipCell7->visible());
    send(EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, 1);
    EXPECT_EQ(board->currentTab(), 1) << "the current tab again changes nothing";
}

// A gold push asks the compose tab again while the board shows on tab 0,
// not once it is closed; a new line-up chooses the first general again.
TEST_F(Workshop, GoldAndFormationPushesReachTheBoard) {
    open();
    selections->take();
    requests();
    reply(272, Fields().byte(0).byte(11).intv(500));
    advance(50);
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, WEAPON, 1001)}));
    tapAt(*panel->heroCells[1]);
    selections->take();
    requests();
    EquipmentMediator::formationChanged();
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(panel->selectedHero, panel->heroCells[0]);
    send(EventConst::HIDE_UI, std::string(EquipmentMediator::NAME));
    advance(50);
    requests();
    reply(272, Fields().byte(0).byte(11).intv(600));
    advance(50);
    EXPECT_TRUE(requests().empty());
    EquipmentMediator::formationChanged();
    EXPECT_TRUE(selections->take().empty()) << "the closed board is not refilled";
}

// A cell announces SELECTED only when `selected` changes; the border alone
// is set without it.
TEST_F(Workshop, ACellAnnouncesOnlyAChangeOfItsChoice) {
    EquipmentItemCell cell;
    int announced = 0;
    cell.addEventListener(EquipmentBaseCell::SELECTED, [&](rt::Event&) { ++announced; });
    const struct {
        const char* what;
        std::function<void()> act;
        int announced;
        int frame;
    } steps[] = {
        {"chosen", [&] { cell.setSelected(true); }, 1, 2},
        {"chosen again", [&] { cell.setSelected(true); }, 1, 2},
        {"border off", [&] { cell.showSelectedBoarder(false); }, 1, 1},
        {"chosen after the border", [&] { cell.setSelected(true); }, 2, 2},
        {"cleared", [&] { cell.setSelected(false); }, 3, 1},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(announced, step.announced) << step.what;
        EXPECT_EQ(cell.bg->currentFrame(), step.frame) << step.what;
    }
}

// A piece put on or taken off the chosen general chooses him and the slot
// again; another general's change, or a selection other than a slot, does
// nothing.
TEST_F(Workshop, AnEquipmentChangeOfTheChosenGeneralChoosesAgain) {
    open();
    selections->take();
    requests();
    send(EventConst::GENERAL_EQUIPINFO_CHANGE, EquipChange{1002, weapon, 1});
    EXPECT_TRUE(selections->take().empty()) << "another general";
    send(EventConst::GENERAL_EQUIPINFO_REMOVE, EquipRemoval{1001, weapon});
    EXPECT_EQ(selections->take(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(requests(), (std::vector<Sent>{need(1, WEAPON, 1001)}));
    tapAt(*panel->backpackCell);
    tapAt(*grid->cellOf(507));
    selections->take();
    send(EventConst::GENERAL_EQUIPINFO_CHANGE, EquipChange{1001, weapon, 1});
    EXPECT_TRUE(selections->take().empty()) << "a bag piece is chosen";
}

}  // namespace hud

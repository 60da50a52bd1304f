// The item tip end to end against the test server's demo scenario: the
// menu bar's general button opens the own general board; a first tap on
// the weapon slot loads the tip's library, the second shows the equipment
// tip with take off and discard; take off
// goes out (op 306 with page 0) and the server's answer moves the rifle
// into the bag. A reward cell's tip carries no buttons. The bag's
// quality-5 medal is discarded through its dialog: op 297 goes out only
// after "yes" is typed. Two medkits are split off (op 309) with Enter in
// the split dialog. Pictures: build/item-road-tip.png,
// build/item-road-discard.png.

#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/Item/ItemRemoveMediator.h"
#include "GameMvc/Mediator/Item/ItemSplitMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralGear.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/Item/EquipView.h"
#include "view/Item/ItemMenuView_Mobile.h"
#include "view/Item/ItemTip.h"
#include "view/layout/ListView.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/item-road-";

class ItemTipRoad : public RoadFixture {
protected:
    bool shot(const std::string& name) {
        platform.renderNow();
        return platform.screen().save(kShots + name + ".png");
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    void pressOn(double x, double y) {
        platform.stage()->pointerDown(x, y);
        platform.stage()->pointerUp(x, y);
    }
    static std::vector<std::string> labels() {
        std::vector<std::string> out;
        if (auto* menu = ItemTip::instance()->menu())
            for (const auto& b : menu->buttons()) out.push_back(menu->labelOf(*b));
        return out;
    }
    void press(const std::string& label) {
        auto* menu = ItemTip::instance()->menu();
        ASSERT_TRUE(menu);
        for (const auto& b : menu->buttons())
            if (menu->labelOf(*b) == label) return tapOn(*b);
        FAIL() << "no button " << label;
    }
    // Shows the item in the cell, opens its tip, taps the button of that
    // label and waits for the dialog it opens to be filled on the stage.
    template <class Dialog>
    std::shared_ptr<Dialog> actOn(ItemView& cell, const ItemVoPtr& item, const std::string& label) {
        cell.changeData(item);
        pressOn(5, 5);
        tapOn(cell);
        if (!ItemTip::instance()->isOpen()) return nullptr;
        press(label);
        std::shared_ptr<Dialog> dialog;
        const bool shown = wait([&] { return (dialog = rt::find<Dialog>()) && dialog->isStage() && dialog->item(); });
        return shown ? dialog : nullptr;
    }
    static std::string action(int position) {
        return StringTool::split(InfoXmlUtild::getClientInfo(ItemMenuView_Mobile::ACTIONS_TEXT), ",")
            .at(size_t(position));
    }
};

TEST_F(ItemTipRoad, TakeOffTheWeaponAndDiscardTheMedal) {
    startRoad("demo.json");
    runScript(R"(waitfor 60000 entered the city
wait 2000
tap name backBtn
wait 3000
tap name equipSlot1
wait 1500
tap name equipSlot1
wait 500
)",
              {}, 120);
    auto board = rt::find<GeneralListInfoMediator>();
    ASSERT_TRUE(board && board->isStage()) << "the menu bar's general button opens the board";
    auto slotView = board->infoView() ? board->infoView()->getChildByName("equipSlot1") : nullptr;
    auto* slot = dynamic_cast<EquipView*>(slotView.get());
    ASSERT_TRUE(slot && slot->itemVo()) << "the player's general wears the demo's rifle";
    auto* tip = ItemTip::instance();
    ASSERT_TRUE(tip->isOpen()) << "the weapon slot's tap opens the tip";
    EXPECT_EQ(tip->views().size(), 1u);
    EXPECT_EQ(labels(), (std::vector<std::string>{action(10), action(1)})) << "take off, discard";
    EXPECT_TRUE(shot("tip"));

    // Take off: op 306 from slot 1 of the general into the bag's first page.
    press(action(10));
    EXPECT_FALSE(tip->isOpen());
    auto bag = rt::find<BackpackProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    ASSERT_TRUE(wait(
        [&] { return bag->findItemByIndex(5) && !gearOf(*generals->getTeamGeneralById(1001)).getEquipByType(1); }));
    EXPECT_EQ(received(306), (std::vector<std::string>{"02010001000001e9030000"}));
    EXPECT_EQ(bag->findItemByIndex(5)->number, 601);

    // A reward cell (no container of the bag) shows its tip without buttons.
    auto reward = ItemXmlUtil::createItemById(110000002, 1);
    ASSERT_TRUE(reward);
    reward->containerType = -1;
    auto holder = rt::make<rt::Sprite>();
    holder->setPosition(200, 200);
    platform.stage()->addChild(holder);
    auto cell = rt::make<ItemView>(reward);
    holder->addChild(cell);
    pressOn(5, 5);
    tapOn(*cell);
    ASSERT_TRUE(tip->isOpen());
    EXPECT_TRUE(labels().empty());
    EXPECT_FALSE(tip->buttonRow().parent());

    // The quality-5 medal: discard through the dialog, op 297 only after "yes".
    auto medal = bag->findItemByIndex(11);
    ASSERT_TRUE(medal && medal->quality == 5);
    auto dialog = actOn<ItemRemoveMediator>(*cell, medal, action(1));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->yesTxt && dialog->yesTxt->visible());
    dialog->yesTxt->setText("no");
    tapOn(*dialog->okBtn);
    runClock(1000);
    EXPECT_TRUE(received(297).empty()) << "refused without the word";
    dialog->yesTxt->setText("YES");
    EXPECT_TRUE(shot("discard"));
    tapOn(*dialog->okBtn);
    ASSERT_TRUE(wait([&] { return bag->findItemByIndex(11) == nullptr; }));
    EXPECT_EQ(received(297), (std::vector<std::string>{"010b00"}));
    EXPECT_FALSE(dialog->isStage());

    // Two medkits split off through the split dialog and Enter: op 309, and
    // the server's two stacks.
    auto medkit = bag->findItemByIndex(0);
    ASSERT_TRUE(medkit && medkit->currentStack == 5);
    auto split = actOn<ItemSplitMediator>(*cell, medkit, action(0));
    ASSERT_TRUE(split);
    EXPECT_EQ(split->count(), 4);
    split->setCount(2);
    platform.stage()->keyUp(13);
    ASSERT_TRUE(wait([&] { return bag->findItemByIndex(6) != nullptr; }));
    EXPECT_EQ(received(309), (std::vector<std::string>{"0100000200"}));
    EXPECT_EQ(bag->findItemByIndex(0)->currentStack, 3);
    EXPECT_EQ(bag->findItemByIndex(6)->currentStack, 2);
    EXPECT_FALSE(split->isStage());
    platform.stage()->removeChild(holder);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

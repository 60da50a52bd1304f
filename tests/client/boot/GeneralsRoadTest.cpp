// The general boards end to end against the test server's demo scenario,
// driven by an input script: the menu bar's general button opens the own
// general board on the demo's three fighting generals; a tap selects the
// second, its rename button opens the rename board (the price is asked, op
// 364), a name is typed and confirmed (op 486), and the server's partial
// refresh (op 291) brings the new name into the list and over the general's
// follower in the city. Then the other-player panel's card action asks for a
// city player's card (op 321) and the card board shows it. Pictures:
// build/generals-road-board.png, build/generals-road-card.png.

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/General/HeroRenameBoardMediator.h"
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "RoadFixture.h"
#include "ScreenLayout.h"
#include "VO/GeneralCore.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/Item/EquipView.h"
#include "view/newScene/Role.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/generals-road-";

class GeneralsRoad : public RoadFixture {
protected:
    bool shot(const std::string& name) {
        platform.renderNow();
        return platform.screen().save(kShots + name + ".png");
    }
    // The ops the server received, in order, of those listed.
    std::vector<int> ops(const std::vector<int>& wanted) const {
        std::vector<int> out;
        for (const auto& f : game.frames()) {
            const int op = f.value("op", 0);
            if (std::find(wanted.begin(), wanted.end(), op) != wanted.end()) out.push_back(op);
        }
        return out;
    }
    static std::string cellText(const rt::DisplayObjectContainer& cell, const char* field) {
        auto text = std::dynamic_pointer_cast<rt::TextField>(cell.getChildByName(field));
        return text ? text->text() : "<none>";
    }
    static std::string cellName(const GeneralListInfoBaseMediator& board, int32_t id) {
        auto cell = board.cellOf(id);
        return cell ? cellText(*cell, "nameTxt") : "<none>";
    }
};

TEST_F(GeneralsRoad, RenameAGeneralAndViewAPlayersCard) {
    startRoad("demo.json");
    auto& facade = GameFacade::getInstance();

    runScript(R"(waitfor 60000 entered the city
wait 2000
tap name backBtn
wait 3000
tap name itemsview/general_1002
wait 500
tap name heroRenameBtn
waitfor 10000 消息头:16c
wait 500
tap name newName
text 铁骑
wait 300
tap name yesBtn
waitfor 10000 消息头:123
wait 1000
)",
              {}, 120);
    auto board = rt::find<GeneralListInfoMediator>();
    ASSERT_TRUE(board && board->isStage()) << "the menu bar's general button opens the board";
    ASSERT_EQ(board->cells().size(), 3u) << "the demo's fighting generals";
    EXPECT_EQ(board->selectId, 1002);
    EXPECT_EQ(ops({364, 486}), (std::vector<int>{364, 486}));
    EXPECT_EQ(received(364), std::vector<std::string>{"ea030000"});
    EXPECT_EQ(received(486), std::vector<std::string>{"ea0300000600e99381e9aa91"}) << "id 1002, the name in UTF-8";
    EXPECT_EQ(cellName(*board, 1002), "铁骑");
    auto rename = rt::find<HeroRenameBoardMediator>();
    ASSERT_TRUE(rename);
    EXPECT_FALSE(rename->isStage()) << "the rename board closed after sending";
    auto follower = SceneRoles::activeRole(1002);
    ASSERT_TRUE(follower) << "the general follows the commander in the city";
    EXPECT_EQ(follower->roleName(), "铁骑");
    EXPECT_TRUE(shot("board"));

    // As a player sees it: the frame's title tab and the docked currency bar
    // cover no roster name and no line of the detail, the roster names are
    // whole, and the board with its bag ends on the screen.
    auto bag = rt::find<BackpackMediator>();
    ASSERT_TRUE(bag && bag->iconsView);
    const layout::Part title{"the title tab", board->baseBoardTitle.get()};
    const layout::Part currency{"the currency bar", bag->iconsView.get()};
    std::vector<std::pair<layout::Part, layout::Part>> pairs{{title, currency},
                                                             {currency, {"the close button", board->closeBtn.get()}}};
    std::vector<layout::Part> names;
    for (const auto& cell : board->cells()) {
        const layout::Part name{"the roster name " + cellText(*cell, "nameTxt"), cell->getChildByName("nameTxt").get()};
        pairs.push_back({title, name});
        names.push_back(name);
    }
    for (const char* line : {"zhiyeLabel", "professionText", "tejieLabel", "skillText", "introduceText"})
        for (const auto& cover : {title, currency}) pairs.push_back({cover, {line, board->infoChild(line).get()}});
    EXPECT_EQ(layout::covered(pairs), layout::Lines{});
    EXPECT_EQ(layout::cutTexts(names), layout::Lines{});
    EXPECT_EQ(layout::outsideStage({{"the board", board->viewComponent().get()}}), layout::Lines{});

    // The board closes; a city player's panel asks for the card.
    runScript("tap name closeBtn\nwait 300\n", {}, 20);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !board->isStage(); }, 20)) << "the close button";
    auto city = rt::find<CityMediator>();
    ASSERT_TRUE(city);
    std::shared_ptr<Role> player;
    ASSERT_TRUE(pumpAdvancingUntil([&] { return (player = city->getRoleByIndex("2001")) && player->role(); }, 30))
        << "the demo's city players";
    facade.send(EventConst::OTHER_INFO, player->role());
    runScript("wait 300\ntap name infoLabel\n", {}, 30);
    std::shared_ptr<PlayGeneralListInfoMediator> card;
    ASSERT_TRUE(pumpAdvancingUntil(
        [&] { return (card = rt::find<PlayGeneralListInfoMediator>()) && card->isStage() && card->currentGvo; }, 30))
        << "the card board opens on the answer";
    EXPECT_EQ(received(321).size(), 1u);
    runScript("wait 1000\n", {}, 20);  // the pictures arrive
    EXPECT_EQ(card->nameTextLabel->text(), "布莱德利");
    EXPECT_EQ(card->serverNameText->text(), "华东二区");
    EXPECT_EQ(card->cells().size(), 2u);
    ASSERT_TRUE(card->currentGvo);
    EXPECT_EQ(coreOf(*card->currentGvo).id, 2001);
    EXPECT_TRUE(shot("card"));
    // The window holds the whole card, and the viewed player's VIP badge
    // stands clear of every equipment slot.
    ASSERT_TRUE(card->minWindowBorder);
    EXPECT_GE(layout::onStage(*card->minWindowBorder).bottom(), layout::onStage(*card->viewComponent()).bottom());
    std::vector<std::pair<layout::Part, layout::Part>> badge;
    for (const auto& slot : card->equipViews)
        if (slot->visible()) badge.push_back({{"the VIP badge", card->vipView().get()}, {"a slot", slot.get()}});
    EXPECT_EQ(layout::covered(badge), layout::Lines{});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

// The bag panel end to end against the demo scenario with a bag of its own:
// two chips in the bag, a running timed opening (op 416) and the server's
// answers to the grid purchase (311), the bag-full take (371) and the chip
// merge (1028). The bag button opens the general board with the bag docked;
// the third tab shows grid 48 counting and the grids above it closed; a tap
// on grid 51 opens the buy-grid dialog for four grids, whose sure button
// buys them (op 311 01 + int 51) and the reply redraws the page; the bag is
// packed up (op 305 01). Then the chip grid, docked in a stand-in host as
// the mount's chip tab would dock it, merges one chip into the other (op
// 1028 action 1; the reply raises its level) and moves a chip onto an
// empty place without a packet. Pictures: bag-road-panel.png and
// bag-road-buy.png in the build folder.
#include <fstream>

#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Mediator/Item/OpenGridMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "RoadFixture.h"
#include "ScenarioFile.h"
#include "ScreenLayout.h"
#include "VO/ChipItemVo.h"
#include "rt/text/TextField.h"
#include "view/Item/EmptyItemView.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/layout/GridView.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kShots = std::string(GAME_BINARY_DIR) + "/bag-road-";

using nlohmann::json;

// A chip record of the bag-init list: kind 3, config id, number, stack 1,
// no lock, no expiry, power, level 1, no chip lock, then its grid.
json chipRecord(int number, int grid) {
    return {{"repeat", 1},
            {"fields", json::array({{{"i8", 3}},
                                    {{"i32", 310000101}},
                                    {{"i32", number}},
                                    {{"i16", 1}},
                                    {{"bool", false}},
                                    {{"i32", -2}},
                                    {{"i32", 10}},
                                    {{"i32", 1}},
                                    {{"bool", false}},
                                    {{"i16", grid}}})}};
}

json send(int op, json body) { return {{"send", {{"op", op}, {"body", std::move(body)}}}}; }

// The demo scenario with the bag of this road.
json scenario() {
    json demo = testsupport::scenarioFile("demo.json");
    auto& rules = demo["game"]["on"];
    for (auto& rule : rules) {
        if (rule.value("op", 0) == 2) {
            for (auto& action : rule["actions"]) {
                if (!action.contains("send")) continue;
                auto patch = [](json& sent) {
                    if (sent.value("op", 0) != 307) return;
                    auto& body = sent["body"];
                    body[1]["i16"] = body[1]["i16"].get<int>() + 2;
                    body.push_back(chipRecord(521, 14));
                    body.push_back(chipRecord(522, 15));
                };
                if (action["send"].is_array())
                    for (auto& sent : action["send"]) patch(sent);
                else patch(action["send"]);
            }
            rule["actions"].push_back(send(416, json::array({{{"bool", true}}, {{"i32", 600}}, {{"i32", 3600}}})));
        }
        if (rule.value("op", 0) == 305) {
            auto& body = rule["actions"][0]["send"]["body"];
            body[1]["i16"] = body[1]["i16"].get<int>() + 2;
            for (int number : {521, 522}) body.push_back({{"i32", number}}), body.push_back({{"i16", 1}});
        }
    }
    rules.push_back({{"op", 311},
                     {"match", json::array({{{"i8", 1}}, {{"i32", 51}}})},
                     {"actions", json::array({send(311, json::array({{{"i8", 1}}, {{"i32", 52}}}))})}});
    rules.push_back({{"op", 371}, {"match", json::array()}, {"actions", json::array({send(370, json::array())})}});
    // A merge of 522 into 521: the chip at grid 7 (after the pack-up) reaches level 2.
    rules.push_back(
        {{"op", 1028},
         {"match", json::array({{{"i16", 1}}, {{"i32", 521}}, {{"i32", 522}}})},
         {"actions",
          json::array(
              {send(1028, json::array({{{"i16", 1}}, {{"i32", 521}}, {{"i32", 7}}, {{"i32", 120}}, {{"i32", 2}}}))})}});
    return demo;
}

class BagPanelRoad : public RoadFixture {
protected:
    bool shot(const std::string& name) {
        platform.renderNow();
        return platform.screen().save(kShots + name + ".png");
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    void drag(rt::Point from, rt::Point to) {
        auto* s = platform.stage();
        s->pointerDown(from.x, from.y);
        s->pointerMove(from.x + 4, from.y + 4);
        s->pointerMove(to.x, to.y);
        s->pointerUp(to.x, to.y);
        wait([] { return true; }, 0.1);
    }
};

TEST_F(BagPanelRoad, BuyGridsPackUpAndMergeChips) {
    startServers(kRes, {}, scenario());
    bootOnPlatform();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = rt::find<CityMediator>()) && city->inScene(); }, 60));
    auto bag = rt::find<BackpackProxy>();
    auto panel = rt::find<BackpackMediator>();
    ASSERT_TRUE(bag && panel);
    EXPECT_EQ(bag->bagSize(), 48);
    ASSERT_TRUE(wait([&] { return panel->timerRunning(); })) << "op 416 starts the opening countdown";

    // The bag button: the general board with the bag docked.
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->backBtn);
    tapOn(*bar->backBtn);
    ASSERT_TRUE(wait([&] { return panel->hasComponent() && panel->isStage(); }, 30)) << "the bag docks";
    EXPECT_EQ(layout::unlabelledButtons(*panel->viewComponent()), layout::Lines{})
        << "every button it shows says what it does";
    ASSERT_TRUE(panel->tabBar());
    EXPECT_EQ(panel->tabBar()->tabCount(), 9);
    EXPECT_FALSE(panel->itemCells().empty());

    // The third tab: grid 48 counting, 49 up closed.
    tapOn(*panel->tabBar()->getBar(2));
    ASSERT_TRUE(wait([&] { return panel->currentPage == 2 && !panel->closedCells().empty(); }));
    ASSERT_EQ(panel->closedCells().size(), 12u);
    EXPECT_EQ(panel->closedCells().front()->gridIndex, 48u);
    EXPECT_EQ(panel->closedCells().front()->state(), EmptyItemView::COUNT_DOWN);
    EXPECT_EQ(panel->closedCells().back()->state(), EmptyItemView::LOCK);
    runClock(300);
    EXPECT_TRUE(shot("panel"));

    // Grid 51: the dialog names four grids; sure buys them.
    std::shared_ptr<EmptyItemView> grid51;
    for (const auto& c : panel->closedCells())
        if (c->gridIndex == 51) grid51 = c;
    ASSERT_TRUE(grid51);
    tapOn(*grid51);
    auto dialog = rt::find<OpenGridMediator>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(wait([&] { return dialog->isStage(); }, 30)) << "the buy-grid dialog opens";
    auto desc = std::dynamic_pointer_cast<rt::TextField>(dialog->viewContainer()->getChildByName("descText"));
    ASSERT_TRUE(desc);
    EXPECT_NE(desc->text().find("4"), std::string::npos) << desc->text();
    EXPECT_EQ(dialog->cost(), 58 + 60 + 62 + 64);
    EXPECT_TRUE(shot("buy"));
    tapOn(*dialog->viewContainer()->getChildByName("sureBtn"));
    ASSERT_TRUE(wait([&] { return bag->bagSize() == 52; })) << "the server opens four grids";
    EXPECT_EQ(received(311), (std::vector<std::string>{"0133000000"}));
    ASSERT_TRUE(wait([&] { return !dialog->isStage(); }));
    ASSERT_FALSE(panel->closedCells().empty());
    EXPECT_EQ(panel->closedCells().front()->gridIndex, 52u);

    // Pack-up.
    tapOn(*panel->viewContainer()->getChildByName("packupBtn"));
    ASSERT_TRUE(wait([&] {
        return !received(305).empty() && bag->findItemByNumber(521) && bag->findItemByNumber(521)->index == 7;
    }));
    EXPECT_EQ(received(305), (std::vector<std::string>{"01"}));

    // The chip grid in a stand-in host: 522 onto 521 merges, onto an empty place moves.
    auto host = rt::make<rt::Sprite>();
    platform.stage()->addChild(host);
    auto chips = rt::find<ChipSynethesisMediator>();
    ASSERT_TRUE(chips);
    ChipGridOptions options;
    options.chipView = host;
    chips->init(options);
    chips->setParent(host, 20, 20);
    const auto& view = *chips->gridView();
    ASSERT_EQ(view.getItems().size(), 2u);
    const double pitch = 58 + options.hInterval;
    auto at = [&](int place) { return view.localToGlobal({(place % 4) * pitch + 29, (place / 4) * pitch + 29}); };
    drag(at(1), at(0));
    auto merged = std::dynamic_pointer_cast<ChipItemVo>(bag->findItemByNumber(521));
    ASSERT_TRUE(wait([&] { return merged && merged->level == 2; })) << "the reply raises the level";
    EXPECT_EQ(received(1028), (std::vector<std::string>{"010009020000"
                                                        "0a020000"}));
    EXPECT_EQ(merged->nowPower, 120);
    drag(at(1), at(5));
    runClock(800);
    EXPECT_EQ(received(1028).size(), 1u) << "a move onto an empty place sends nothing";
    ASSERT_TRUE(view.findItemAt(5));
    EXPECT_EQ(view.findItemAt(5)->itemVo()->number, 522);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

// The main road end to end, driven by an input script as a player would
// drive it, against the test server's demo scenario: the city, the door,
// the gate map, gate 5, walking right into group 1 (a win), group 2 (a
// defeat, then a win with the reward), the victory board, its back button
// and the city again, where a stamina purchase follows. The test checks the
// requests the server received, in order, what the HUD shows after the
// reward and the purchase (the server's value pushes), and writes a picture
// of the victory board into the build folder (main-road-victory.png). It
// runs on a 16:9 screen and on a 20:9 phone's (2400 x 1080), where the
// stage is wider in design units: the taps go by names.
#include <map>

#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/main/HBox.h"
#include "view/main/SelfInfoComponent.h"

using namespace boottest;

namespace {

const std::string kVictoryShot = std::string(GAME_BINARY_DIR) + "/main-road-victory.png";

// The road as scripts/play.input drives it: the walk's point in design
// units, the door, gate 5 and the board's back button by their names; the
// waits on "消息头:" lines are the incoming ops in hex (204 a fight's end,
// 302 the reward, 110 a value push). A shot "hud:<place>" notes what the
// HUD shows there instead of taking a picture; "victory" also notes whether
// the victory board shows.
std::string roadScript(const std::string& victoryShot) {
    return std::string("waitfor 60000 entered the city\nwait 3000\n") + kCityToGate5 + R"(shot hud:field
wait 3000
key 39 3000
waitfor 40000 消息头:204
wait 2500
shot hud:after-fight
key 39 4000
waitfor 40000 消息头:204
wait 2500
key 39 3000
waitfor 40000 消息头:302
wait 3000
shot )" + victoryShot +
           R"(
tap name FightEndBoardOnFieldMediator/backBtn
waitfor 20000 entered the city
shot hud:city
wait 1000
tap name phypower_mc
wait 500
tap name alert/yesBtn
waitfor 10000 消息头:110
waitfor 10000 消息头:110
shot hud:purchase
quit
)";
}

// What the HUD shows at one place of the road.
struct HudView {
    bool panel = false, topRow = false;
    std::map<std::string, std::string> labels;  // the player panel's and the level's texts
};

std::string labelText(const rt::DisplayObject* root, const std::string& name) {
    auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(root);
    if (!box) return "";
    for (const auto& child : box->children()) {
        if (!child) continue;
        if (auto* field = dynamic_cast<const rt::TextField*>(child.get()); field && child->name() == name)
            return field->text();
        if (auto found = labelText(child.get(), name); !found.empty()) return found;
    }
    return "";
}

using Screen = std::pair<int, int>;

class MainRoad : public RoadFixture, public ::testing::WithParamInterface<Screen> {
protected:
    MainRoad() : RoadFixture(GetParam().first, GetParam().second) {}
};

TEST_P(MainRoad, CityFieldThreeFightsVictoryBoardAndBackByInputScript) {
    startRoad("demo.json");
    // The picture of the victory board on the usual screen; elsewhere only a note.
    const bool picture = GetParam() == Screen{1280, 720};
    bool victoryShown = false;
    std::map<std::string, HudView> hudAt;
    runScript(
        roadScript(picture ? kVictoryShot : "hud:victory"),
        [&](const std::string& file) {
            if (file == kVictoryShot || file == "hud:victory") {
                auto board = rt::find<FightPassBoardMediator>();
                victoryShown = board && board->isStage();
            }
            if (file.starts_with("hud:")) {
                auto hud = rt::find<MainUIMediator>();
                if (hud && hud->selfInfoComponent && hud->hbox) {
                    HudView& view = hudAt[file.substr(4)];
                    view.panel = hud->selfInfoComponent->visible();
                    view.topRow = hud->hbox->visible();
                    for (const char* label : {"gold_label", "silver_label", "honor_label", "phypower_label"})
                        view.labels[label] = labelText(hud->selfInfoComponent.get(), label);
                    view.labels["expLabel"] = labelText(hud->viewComponent().get(), "expLabel");
                }
                return true;
            }
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_TRUE(victoryShown) << "the victory board showed when its picture was taken";
    // The player panel shows in the city only: hidden at the field's entry
    // and after a fight there, shown again with the top row in the city.
    EXPECT_FALSE(hudAt["field"].panel);
    EXPECT_FALSE(hudAt["after-fight"].panel);
    EXPECT_TRUE(hudAt["city"].panel);
    EXPECT_TRUE(hudAt["city"].topRow);
    // Back in the city the HUD shows what the reward brought: the army votes
    // (silver) and the honour of the server's pushes; the level's experience
    // is the roster's. The stamina purchase then costs gold and adds stamina.
    using Labels = std::map<std::string, std::string>;
    EXPECT_EQ(hudAt["city"].labels, (Labels{{"gold_label", "1000"},
                                            {"silver_label", "5350"},
                                            {"honor_label", "70"},
                                            {"phypower_label", "75/300"},
                                            {"expLabel", "65%"}}));
    EXPECT_EQ(hudAt["purchase"].labels["gold_label"], "990");
    EXPECT_EQ(hudAt["purchase"].labels["phypower_label"], "125/300");

    // Field entry (513, gate 5), the fights of group 1, then group 2 twice
    // (514 with the group index), an end request after each (516), and the
    // way out (295, then 521).
    std::vector<int> ops;
    std::vector<int32_t> groups;
    for (const auto& f : game.frames()) {
        const int op = f.value("op", 0);
        if (op == 513 || !ops.empty()) ops.push_back(op);
        if (op == 514) {
            const std::string hex = f.value("body", "");  // int32, little-endian
            uint32_t group = 0;
            for (size_t i = 0; i + 2 <= hex.size() && i < 8; i += 2)
                group |= uint32_t(std::stoul(hex.substr(i, 2), nullptr, 16)) << (4 * i);
            groups.push_back(int32_t(group));
        }
    }
    ASSERT_FALSE(ops.empty()) << "no field entry";
    std::vector<int> road;
    for (int op : ops)
        if (op == 513 || op == 514 || op == 516 || op == 536 || op == 295 || op == 521 || op == 452) road.push_back(op);
    EXPECT_EQ(road, (std::vector<int>{513, 514, 516, 514, 516, 514, 516, 295, 521, 452}));
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 2, 2}));
    auto city = rt::find<CityMediator>();
    EXPECT_TRUE(city && city->inScene()) << "back in the city";
    EXPECT_TRUE(game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MainRoad, ::testing::Values(Screen{1280, 720}, Screen{2400, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace

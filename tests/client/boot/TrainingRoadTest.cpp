// The training tab end to end against the test server's demo scenario,
// driven by an input script: the team button opens the board, the tab bar's
// second tab shows the demo's seats (瓦西里 on a quality 2 seat, an empty
// quality 3 seat, a seat to open); a tap on the first seat's quality
// button asks to confirm the raise, the yes button sends op 397 and the
// server's reply raises the seat. Pictures: train-road-tab.png and
// train-road-raised.png in the build folder.
#include <fstream>

#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "RoadFixture.h"
#include "view/department/hometown/TrainListCell.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kTabShot = std::string(GAME_BINARY_DIR) + "/train-road-tab.png";
const std::string kRaisedShot = std::string(GAME_BINARY_DIR) + "/train-road-raised.png";

std::string tapAt(const rt::DisplayObject& o) {
    const rt::Rect box = o.getBounds(nullptr);
    return "tap " + std::to_string(int(box.x + box.width / 2)) + " " + std::to_string(int(box.y + box.height / 2)) +
           "\n";
}

class TrainingRoad : public RoadFixture {
protected:
    std::function<bool(const std::string&)> shots() {
        return [this](const std::string& file) {
            platform.renderNow();
            return platform.screen().save(file);
        };
    }
};

TEST_F(TrainingRoad, TheDemoSeatsShowAndARaiseGoesOutThroughItsAlert) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/demo.json");
    startServers(kRes, {}, nlohmann::json::parse(in));
    bootOnPlatform();

    runScript("waitfor 60000 entered the city\nwait 3000\ntap name teamBtn\nwait 2500\n", shots(), 90);
    auto board = rt::find<GeneralHometownMediator>();
    ASSERT_TRUE(board && board->isStage());
    auto* bar = board->member("menuTabBar");
    auto* second = bar ? dynamic_cast<rt::DisplayObject*>(bar->member("tab1")) : nullptr;
    ASSERT_TRUE(second) << "the training tab's button";
    runScript(tapAt(*second) + "wait 1000\nshot " + kTabShot + "\n", shots(), 30);

    auto tab = rt::find<HometownTrainMediator>();
    ASSERT_TRUE(tab && tab->hasComponent());
    const auto rows = tab->rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0]->seat()->general);
    EXPECT_EQ(rows[0]->seat()->general->name, "瓦西里");
    EXPECT_FALSE(rows[1]->seat()->general);
    EXPECT_EQ(rows[2]->seat()->quality, 0u);
    EXPECT_TRUE(rows[2]->part("openBtn")->visible());
    EXPECT_EQ(rows[0]->quickTip(), "今日剩余突飞次数:3\n本次消耗10金条");

    // The first seat's quality button: the raise costs 60 of the player's
    // 800 gold, so the confirmation shows; yes sends the raise.
    runScript(tapAt(*rows[0]->part("levelUpBtn")) +
                  "wait 800\ntap name yesBtn\nwaitfor 10000 消息头:18d\nwait 1000\nshot " + kRaisedShot + "\n",
              shots(), 30);
    EXPECT_EQ(received(397), (std::vector<std::string>{"01"}));
    auto home = rt::find<HometownProxy>();
    EXPECT_EQ(home->trainArr[0]->quality, 3u);
    EXPECT_EQ(home->trainArr[0]->times, 150);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

// The training tab end to end against the test server's demo scenario,
// driven by an input script: the team button opens the board, the tab bar's
// second tab shows the demo's seats (瓦西里 on a quality 2 seat, an empty
// quality 3 seat, a seat to open); a tap on the first seat's quality
// button asks to confirm the raise, the yes button sends op 397 and the
// server's reply raises the seat. A second road drags 巴顿's roster
// portrait onto the empty seat (op 396 kind 1; the reply seats him and his
// row shows the busy badge), drags him from the seat back onto the roster
// (op 396 kind 2) and drops his row on 朱可夫's (op 286; the reply swaps the
// rows). Pictures: train-road-tab.png, train-road-raised.png and
// train-road-drags.png in the build folder.

#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "view/comm/ImageComponent.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/department/hometown/TrainListCell.h"

using namespace boottest;

namespace {

const std::string kTabShot = std::string(GAME_BINARY_DIR) + "/train-road-tab.png";
const std::string kRaisedShot = std::string(GAME_BINARY_DIR) + "/train-road-raised.png";
const std::string kDragShot = std::string(GAME_BINARY_DIR) + "/train-road-drags.png";

std::string point(rt::Point p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

rt::Point centreOf(const rt::DisplayObject& o) {
    const rt::Rect box = o.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// Press at `from`, move to `to` in steps, let go, and wait for the reply
// of the op whose hex code is `replyOp`.
std::string dragScript(rt::Point from, rt::Point to, const std::string& replyOp) {
    return "press " + point(from) + "\nmove " + point(to) + " 600\nwait 300\nrelease\nwaitfor 10000 消息头:" + replyOp +
           "\nwait 1000\n";
}

class TrainingRoad : public RoadFixture {
protected:
    // Boots against the demo, opens the team board and its training tab.
    void openTrainingTab() {
        startRoad("demo.json");
        runScript("waitfor 60000 entered the city\nwait 3000\ntap name teamBtn\nwait 2500\n", shots(), 90);
        board = rt::find<GeneralHometownMediator>();
        ASSERT_TRUE(board && board->isStage());
        auto* bar = board->member("menuTabBar");
        auto* second = bar ? dynamic_cast<rt::DisplayObject*>(bar->member("tab1")) : nullptr;
        ASSERT_TRUE(second) << "the training tab's button";
        runScript(tapAt(*second) + "wait 1000\nshot " + kTabShot + "\n", shots(), 30);
        tab = rt::find<HometownTrainMediator>();
        ASSERT_TRUE(tab && tab->hasComponent());
    }
    std::shared_ptr<GeneralHometownMediator> board;
    std::shared_ptr<HometownTrainMediator> tab;
};

TEST_F(TrainingRoad, TheDemoSeatsShowAndARaiseGoesOutThroughItsAlert) {
    ASSERT_NO_FATAL_FAILURE(openTrainingTab());
    const auto rows = tab->rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0]->seat()->general);
    EXPECT_EQ(coreOf(*rows[0]->seat()->general).name, "瓦西里");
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

TEST_F(TrainingRoad, ARosterGeneralGoesOnASeatAndBackAndTwoRowsExchange) {
    ASSERT_NO_FATAL_FAILURE(openTrainingTab());
    auto home = rt::find<HometownProxy>();
    auto rowOf = [&](int32_t id) -> std::shared_ptr<TeamListCell> {
        for (const auto& row : board->rows())
            if (row->general() && coreOf(*row->general()).id == id) return row;
        return nullptr;
    };
    auto patton = rowOf(1002);
    ASSERT_TRUE(patton);
    EXPECT_EQ(patton->memberState(), 0);
    EXPECT_EQ(rowOf(1004)->memberState(), TeamListCell::IN_TRAINING) << "瓦西里 trains on seat 1";

    // 巴顿's portrait onto the empty seat 2: op 396 01, int 1002, 02.
    runScript(dragScript(centreOf(*patton->portrait()), centreOf(*tab->rows()[1]), "18c"), shots(), 30);
    EXPECT_EQ(received(396), (std::vector<std::string>{"01ea03000002"}));
    ASSERT_TRUE(home->trainArr[1]->general);
    EXPECT_EQ(coreOf(*home->trainArr[1]->general).id, 1002u);
    EXPECT_EQ(tab->rows()[1]->seat()->general, home->trainArr[1]->general) << "the row redrew";
    EXPECT_EQ(rowOf(1002)->memberState(), TeamListCell::IN_TRAINING);

    // From the seat back onto the roster: op 396 02, int 2.
    runScript(dragScript(centreOf(*tab->rows()[1]->portrait()), centreOf(*rowOf(1001)), "18c"), shots(), 30);
    ASSERT_EQ(received(396).size(), 2u);
    EXPECT_EQ(received(396).back(), "0202000000");
    EXPECT_FALSE(home->trainArr[1]->general);
    EXPECT_EQ(rowOf(1002)->memberState(), 0);

    // 巴顿's row onto 朱可夫's: op 286 1, 1002, 1003; the reply swaps them.
    runScript(
        dragScript(centreOf(*rowOf(1002)->portrait()), centreOf(*rowOf(1003)), "11e") + "shot " + kDragShot + "\n",
        shots(), 30);
    EXPECT_EQ(received(286), (std::vector<std::string>{"01000000ea030000eb030000"}));
    std::vector<int32_t> order;
    for (const auto& row : board->rows()) order.push_back(row->general() ? int32_t(coreOf(*row->general()).id) : 0);
    EXPECT_EQ(order, (std::vector<int32_t>{1001, 1003, 1002, 1004}));
    EXPECT_EQ(placeOf(*rowOf(1003)->general()).teamIndex, 1);
    EXPECT_EQ(placeOf(*rowOf(1002)->general()).teamIndex, 2);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

// Auto-fight and the fight reports end to end, driven by the input script
// that scripts/play runs headless for the auto-fight scenario
// (tools/testserver/scenarios/autofight.input against autofight.json): on
// gate 5 the commander walks by itself into group 1 and fights it, the
// auto-fight board shows the two runs left, a tap on the ground stops the
// walk (op 394); on gate 5 again, whose entry walks as well until a tap
// stops it, the report button lists three players (op 408)
// and a row replays that player's fight (op 409) without the quit request
// (op 516); the replay's back button returns to the field. The script's
// pictures go into the build folder (play-autofight-*.png).
#include <map>
#include <sstream>

#include "GameMvc/Mediator/fight/AutoFightBoardMediator.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/fight/FightReportMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"

using namespace boottest;

namespace {

// What shows at one picture of the road.
struct Seen {
    int gate = 0;
    bool fieldActive = false, walking = false, autoBoard = false, reportBoard = false, fightScreen = false;
    bool replay = false;
    std::string autoDesc;
    std::vector<std::string> reportNames;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class AutoFightRoad : public RoadFixture {};

TEST_F(AutoFightRoad, TheWalkFightsByItselfStopsOnATapAndAReportReplaysAFight) {
    startRoad("autofight.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("autofight.input"),
        [&](const std::string& file) {
            Seen s;
            auto field = rt::find<FieldMediator>();
            auto fields = rt::find<FieldSceneProxy>();
            auto autoFight = rt::find<AutoFightProxy>();
            auto board = rt::find<AutoFightBoardMediator>();
            auto reports = rt::find<FightReportMediator>();
            auto screen = rt::find<FightMediator>();
            auto fights = rt::find<FightProxy>();
            s.fieldActive = field && field->inScene();
            s.gate = fields && fields->currentField ? int(fields->currentField->id) : 0;
            s.walking = autoFight && autoFight->isRun;
            s.autoBoard = board && board->isStage();
            if (s.autoBoard && board->descLabel) s.autoDesc = board->descLabel->text();
            s.reportBoard = reports && reports->isStage();
            if (s.reportBoard)
                for (const auto& row : reports->rows())
                    if (row.box && row.box->visible() && row.nameLabel) s.reportNames.push_back(row.nameLabel->text());
            s.fightScreen = screen && screen->isStage();
            s.replay = fights && fights->isPlayAgain;
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    // Gate 5: the board with the runs left while the walk runs, then the
    // tap's stop.
    const Seen& walk = seen["play-autofight-walk.png"];
    EXPECT_EQ(walk.gate, 5);
    EXPECT_TRUE(walk.walking);
    EXPECT_TRUE(walk.autoBoard);
    EXPECT_EQ(walk.autoDesc, "剩余挂机次数:2次");
    const Seen& stopped = seen["play-autofight-stopped.png"];
    EXPECT_TRUE(stopped.fieldActive);
    EXPECT_FALSE(stopped.walking) << "the ground tap stopped the walk";

    // Gate 5 again: the report board with its three players, the replay, the field.
    const Seen& list = seen["play-autofight-reports.png"];
    EXPECT_EQ(list.gate, 5);
    EXPECT_TRUE(list.reportBoard);
    EXPECT_EQ(list.reportNames, (std::vector<std::string>{"钢铁洪流", "沙漠之狐", "北方雄鹰"}));
    const Seen& replay = seen["play-autofight-replay.png"];
    EXPECT_TRUE(replay.fightScreen);
    EXPECT_TRUE(replay.replay);
    const Seen& back = seen["play-autofight-back.png"];
    EXPECT_TRUE(back.fieldActive);
    EXPECT_FALSE(back.fightScreen);
    EXPECT_EQ(back.gate, 5);

    // The requests: gate 5's entry, a fight asked by the walk alone (the
    // script presses no key there), its end, the tap's stop; gate 5's entry
    // and the tap that stops its walk, the list and the replay, and no end
    // request after the replay.
    std::vector<int> road;
    for (const auto& f : game.frames()) {
        const int op = f.value("op", 0);
        if (op == 513 || op == 514 || op == 516 || op == 394 || op == 408 || op == 409) road.push_back(op);
    }
    ASSERT_FALSE(road.empty());
    EXPECT_EQ(road, (std::vector<int>{513, 514, 516, 394, 513, 394, 408, 409}));
    EXPECT_EQ(received(394), (std::vector<std::string>{"", ""})) << "empty";
    EXPECT_EQ(received(408), std::vector<std::string>{"05000000"}) << "gate 5";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

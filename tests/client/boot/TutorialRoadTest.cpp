// The tutorial road end to end, driven by the input script of scripts/play
// for the test server's tutorial scenario (tools/testserver/scenarios/
// tutorial.input beside tutorial.json): the city built after entering asks
// for a guide (op 280), the server answers guide 3; the 情报官's line is
// tapped through, the team button waits behind the blocker (a tap beside
// the hole shows the tap hint, a tap in it opens the team board), the mount
// feature opens (open index 10, "SELF_OPEN_LV") and is presented, its yes
// flies the icon to the mount button, the reward button asks the
// server (op 276) and its answer, code 1, starts guide 15. The test checks
// the requests the server received in order (280, the saves of op 293 with
// the guide ids, 276) and what shows at each picture:
// build/tutorial-road-highlight.png, tutorial-road-presentation.png,
// tutorial-road-flight.png and tutorial-road-reward.png.
#include <fstream>
#include <sstream>

#include "GameMvc/Mediator/OpenSystemBoardMediator.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "RoadFixture.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/guide/GuideTipEffectUtil.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kScenario = std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/tutorial";
const std::string kShots = std::string(GAME_BINARY_DIR) + "/tutorial-road-";

// The script of scripts/play, its pictures in the build folder.
std::string tutorialScript() {
    std::ifstream in(kScenario + ".input");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::string from = "shot build/play-tutorial-";
    for (size_t at = script.find(from); at != std::string::npos; at = script.find(from, at))
        script.replace(at, from.size(), "shot " + kShots);
    return script;
}

// What shows at one picture.
struct Seen {
    std::string shot;
    StudyMediator::Blocker blocker = StudyMediator::Blocker::None;
    bool arrow = false, hint = false, holeOnTeam = false, teamBoard = false, mountOpen = false;
    int32_t guideId = 0, step = -1;
    bool running = false;
    OpenSystemBoardMediator::Phase unlock = OpenSystemBoardMediator::Phase::Hidden;
};

class TutorialRoad : public RoadFixture {};

TEST_F(TutorialRoad, TheServersGuideLeadsFromTheTeamButtonToTheRewardAndItsFollowUp) {
    std::ifstream in(kScenario + ".json");
    startServers(kRes, {}, nlohmann::json::parse(in));
    bootOnPlatform();
    std::vector<Seen> seen;
    runScript(
        tutorialScript(),
        [&](const std::string& file) {
            auto study = rt::find<StudyMediator>();
            auto guide = rt::find<TaskGuideProxy>();
            auto bar = rt::find<RightBottomMediator>();
            auto board = rt::find<GeneralHometownMediator>();
            Seen s;
            s.shot = file.substr(kShots.size());
            if (study) {
                s.blocker = study->blocker();
                s.arrow = study->guideArrow && study->guideArrow->visible();
                if (bar && bar->teamBtn && study->blocker() == StudyMediator::Blocker::Common) {
                    const rt::Rect button = bar->teamBtn->getBounds(stage.get());
                    s.holeOnTeam = stage->hitTarget(button.x + button.width / 2, button.y + button.height / 2) ==
                                   bar->teamBtn.get();
                }
            }
            s.hint = GuideTipEffectUtil::instance().isRunning();
            s.teamBoard = board && board->isStage();
            if (auto unlock = rt::find<OpenSystemBoardMediator>()) s.unlock = unlock->phase();
            if (guide) {
                s.mountOpen = guide->hasOpen(10);
                s.guideId = guide->currentGuideID();
                s.step = guide->taskStep();
                s.running = guide->isRun();
            }
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 4u);

    // The team button behind the blocker, the hint after the tap beside.
    const Seen& highlight = seen[0];
    EXPECT_EQ(highlight.shot, "highlight.png");
    EXPECT_EQ(highlight.guideId, 3);
    EXPECT_EQ(highlight.step, 2) << "after the city wait and the talk";
    EXPECT_EQ(highlight.blocker, StudyMediator::Blocker::Common);
    EXPECT_TRUE(highlight.holeOnTeam) << "the hole lets the tap through to the team button";
    EXPECT_TRUE(highlight.arrow);
    EXPECT_TRUE(highlight.hint) << "the tap beside the hole";

    // The team board, and the feature the guide opened.
    const Seen& presentation = seen[1];
    EXPECT_TRUE(presentation.teamBoard);
    EXPECT_TRUE(presentation.mountOpen) << "open index 10 (the mount) set by the step";
    EXPECT_EQ(presentation.guideId, 3);

    EXPECT_EQ(presentation.unlock, OpenSystemBoardMediator::Phase::Waiting) << "the presentation waits for yes";

    // Yes: the feature's icon in flight, the guide still waiting on it.
    const Seen& flight = seen[2];
    EXPECT_EQ(flight.shot, "flight.png");
    EXPECT_EQ(flight.unlock, OpenSystemBoardMediator::Phase::Flying);
    EXPECT_EQ(flight.guideId, 3);

    // The reward's answer: guide 15 ran to its end.
    const Seen& reward = seen[3];
    EXPECT_EQ(reward.guideId, 15);
    EXPECT_FALSE(reward.running);
    EXPECT_EQ(reward.blocker, StudyMediator::Blocker::None);
    EXPECT_FALSE(reward.teamBoard) << "guide 15 closes every board";

    // The tutorial's requests, in order.
    std::vector<std::pair<int, std::string>> asked;
    for (const auto& f : game.frames())
        if (const int op = f.value("op", 0); op == 280 || op == 293 || op == 276)
            asked.emplace_back(op, f.value("body", ""));
    const std::vector<std::pair<int, std::string>> expected = {
        {280, ""}, {293, "03000000"}, {293, "03000000"}, {276, "01000000"}, {293, "0f000000"}, {293, "0f000000"},
    };
    EXPECT_EQ(asked, expected);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

// The arena end to end, driven by the input script
// tools/testserver/scenarios/arena.input against arena.json: the board
// opened by the activity hall's arena button (no request), a
// challenge (op 435) whose arena fight slides the board out and back and
// floats the fight's reward texts, the blocking cool-down's clearing
// question and its yes (op 443), a replay link (op 440), the rank reward
// claim (op 462) and the streak reward through its confirmation (op 437).
// Pictures: build/play-arena-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/challenge/StreakAwardQuestMediator.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "RoadFixture.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, inPlace = false, panel = false, clearBtn = false, clearAsked = false, confirm = false;
    size_t players = 0;
    std::string rewardText;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class ArenaRoad : public RoadFixture {};

TEST_F(ArenaRoad, ChallengesSlidesClearsReplaysAndClaims) {
    startRoad("arena.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("arena.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto board = rt::find<ChallengeBoardMediator>(); board && board->hasComponent()) {
                s.board = board->isStage();
                s.inPlace = board->actionVisible();
                s.panel = board->rightSp && board->rightSp->visible();
                s.clearBtn = board->clearCdBtn && board->clearCdBtn->visible();
                s.clearAsked = board->isShowClearAlert;
            }
            if (auto arena = rt::find<ChallengeProxy>()) {
                s.players = arena->players.size();
                s.rewardText = arena->rewardStr;
            }
            s.confirm = boardOnStage<StreakAwardQuestMediator>() != nullptr;
            const std::string name = fileOf(file);
            seen[name] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& board = seen["play-arena-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_TRUE(board.inPlace);
    EXPECT_EQ(board.players, 5u);
    EXPECT_FALSE(board.clearBtn) << "no cool-down yet";
    EXPECT_EQ(received(435), std::vector<std::string>{"73000000"}) << "challenger 0, rank 115";
    EXPECT_FALSE(seen["play-arena-slid.png"].inPlace) << "the board made way for the fight";
    const Seen& back = seen["play-arena-back.png"];
    EXPECT_TRUE(back.inPlace);
    EXPECT_TRUE(back.panel);
    EXPECT_EQ(back.rewardText, "") << "the fight's end showed the reward texts";
    EXPECT_TRUE(back.clearBtn) << "the blocking cool-down";
    EXPECT_TRUE(seen["play-arena-ask.png"].clearAsked);
    EXPECT_EQ(received(443), std::vector<std::string>{"01000000"});
    EXPECT_EQ(received(440), std::vector<std::string>{"29230000"}) << "report 9001";
    EXPECT_EQ(received(462), std::vector<std::string>{"03000000"});
    EXPECT_TRUE(seen["play-arena-confirm.png"].confirm);
    EXPECT_EQ(received(437), std::vector<std::string>{""});
    EXPECT_FALSE(seen["play-arena-end.png"].confirm);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

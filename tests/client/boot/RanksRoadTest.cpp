// The military rank and talent boards end to end against the test server's
// demo scenario, driven by an input script: on the team board the own
// row's button opens the rank board at the current rank (列兵, the third
// row in view), where 新兵 is recruited into the roster; the talent logo of
// a rank row opens the talent board, and a tap on the second vocation's
// first talent sends op 374, whose answer (op 373) opens it. Pictures: rank-road-board.png, rank-road-talents.png
// and rank-road-opened.png in the build folder.

#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/talent/TalentMediator.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/department/TalentProxy.h"
#include "RoadFixture.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/department/talent/TalentCell.h"
#include "view/layout/VList.h"
#include "view/militaryRank/MilitaryRankCell.h"
#include "view/militaryRank/MilitaryRankGeneralCell.h"

using namespace boottest;

namespace {

const std::string kRankShot = std::string(GAME_BINARY_DIR) + "/rank-road-board.png";
const std::string kTalentShot = std::string(GAME_BINARY_DIR) + "/rank-road-talents.png";
const std::string kOpenedShot = std::string(GAME_BINARY_DIR) + "/rank-road-opened.png";

class RanksRoad : public RoadFixture {};

TEST_F(RanksRoad, TheOwnRowOpensTheRanksAndARankRowTheTalentsWhereATalentOpens) {
    startRoad("demo.json");

    runScript("waitfor 60000 entered the city\nwait 3000\ntap name teamBtn\nwait 2500\n", shots(), 90);
    auto team = rt::find<GeneralHometownMediator>();
    ASSERT_TRUE(team && team->isStage());
    const auto roster = team->rows();
    ASSERT_FALSE(roster.empty());
    ASSERT_TRUE(roster[0]->btn() && roster[0]->btn()->visible()) << "the own row's button";

    // The rank board at the current rank: rank 1 at list position 4, so the
    // list opens at row 2 (ranks 3, 2, 1 in view).
    runScript(tapAt(*roster[0]->btn()) + "wait 2500\nshot " + kRankShot + "\n", shots(), 30);
    auto board = rt::find<MilitaryRankMediator>();
    ASSERT_TRUE(board && board->isStage());
    auto ranks = rt::find<MilitaryRankProxy>();
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->currentID, 1u);
    EXPECT_EQ(board->list()->position(), 2);
    auto lowest = board->firstCell();
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->rank()->id, 1u);
    ASSERT_EQ(lowest->slots().size(), 1u) << "新兵 offered at 列兵";
    EXPECT_TRUE(lowest->slots()[0]->recruitBtn()->visible());

    // Recruiting 新兵 (no gold need): op 287 at once; the server puts him
    // into the roster (op 287) and takes him off the rank (op 471).
    runScript(tapAt(*lowest->slots()[0]->recruitBtn()) + "waitfor 10000 消息头:1d7\nwait 500\n", shots(), 30);
    EXPECT_EQ(received(287), (std::vector<std::string>{"010000004d040000"}));
    EXPECT_TRUE(ranks->getMilitaryById(1)->generals.empty());
    EXPECT_EQ(team->rows().size(), roster.size() + 1);

    // The talent logo of rank 2 (the current rank's next) opens the talent board.
    std::shared_ptr<MilitaryRankCell> withTalent;
    for (const auto& cell : board->cells())
        if (cell->rank()->id == 2) withTalent = cell;
    ASSERT_TRUE(withTalent && withTalent->part("talentLogo")->visible());
    runScript(tapAt(*withTalent->part("talentLogo")) + "wait 2500\nshot " + kTalentShot + "\n", shots(), 30);
    auto talents = rt::find<TalentMediator>();
    ASSERT_TRUE(talents && talents->isStage());
    auto guide = talents->guideCell();
    ASSERT_TRUE(guide && guide->data());
    EXPECT_EQ(guide->data()->status, TalentProxy::CAN_OPEN);
    EXPECT_TRUE(talents->canReset()) << "opened talents and 5000 army votes";

    // A tap on it: op 374 (vocation 2, talent 1); the answer opens it.
    runScript(tapAt(*guide->skin()) + "waitfor 10000 消息头:175\nwait 1000\nshot " + kOpenedShot + "\n", shots(), 30);
    EXPECT_EQ(received(374), (std::vector<std::string>{"0201"}));
    EXPECT_EQ(guide->data()->status, TalentProxy::OPENED);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

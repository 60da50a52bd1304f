// A new player's first minutes end to end: the client boots against the
// test server's new-player scenario (tools/testserver/scenarios/
// newplayer.json: an account without a role, whose role creation succeeds
// as in the role-creation test), creates a commander of template 10101, and
// the first intro cut-scene plays: each talk is skipped with the dialogue
// box's skip button, the scripted fight plays its three actions on the
// fight screen, and a tap on the door walks the commander there, which asks
// the server for field 1 and removes "CG1". Taps go through the stage.
// Pictures go to the build folder: newplayer-opening.png,
// newplayer-fight.png and newplayer-door.png.
#include <fstream>

#include "GameLogic/Event/CreateRoleRequest.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Mediator/CG/CG1Mediator.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "ScenarioFile.h"
#include "StoryRoadFixture.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
constexpr int kFieldEntryOp = 0x0201;

class NewPlayerRoad : public StoryRoadFixture {
protected:
    size_t sent(int op) const {
        size_t n = 0;
        for (auto& f : game.frames()) n += f["op"].get<int>() == op;
        return n;
    }
};

TEST_F(NewPlayerRoad, TheFirstCutSceneFromRoleCreationToField1) {
    startServers(kRes, {}, testsupport::scenarioFile("newplayer.json"));
    boot();
    auto login = rt::find<LoginProxy>();
    ASSERT_TRUE(wait([&] { return sent(1) == 1 && rt::find<LoginProxy>(); }, 60));
    ASSERT_TRUE(wait([] { return rt::Facade::getInstance().hasMediator("CreateRoleMediator"); }, 30));
    run(500);
    GameFacade::getInstance().send(PacketConst::CREATE_ROLE_S, CreateRoleRequest{"铁锤", "10101"});
    ASSERT_TRUE(wait([&] { return login->firstLogin(); }));

    std::shared_ptr<CG1Mediator> cg;
    ASSERT_TRUE(wait([&] { return (cg = rt::find<CG1Mediator>()) && cg->hasComponent() && cg->stage() >= 1; }, 60))
        << "the cut-scene shows on a first login";
    ASSERT_TRUE(wait([&] { return boxShows(); }));
    run(3000);
    picture("newplayer-opening.png");

    bool sawFight = false;
    for (int ticks = 0; cg->stage() < 13 && ticks < 3000; ++ticks) {
        if (boxShows() && ticks % 10 == 0) testsupport::tapOn(*stage, *box()->skipBtn);
        if (cg->stage() == 8 && !sawFight) {
            sawFight = true;
            run(1200);
            picture("newplayer-fight.png");
        }
        run(20);
    }
    ASSERT_EQ(cg->stage(), 13) << "the walking stage";
    EXPECT_TRUE(sawFight) << "the scripted fight played";
    ASSERT_TRUE(cg->door);
    run(1500);
    picture("newplayer-door.png");
    EXPECT_EQ(sent(kFieldEntryOp), 0u);
    testsupport::tapOn(*stage, *cg->door);
    ASSERT_TRUE(wait([&] { return !rt::Facade::getInstance().hasMediator(CG1Mediator::NAME); }, 30))
        << "the commander reaches the door";
    EXPECT_TRUE(wait([&] { return sent(kFieldEntryOp) == 1; })) << "field 1 asked for";
}

}  // namespace

// The general updates after a won fight end to end, against the test
// server's demo scenario and driven by the main road's input script: the
// first group of gate 5 is won, and the server follows the fight's end
// with a partial refresh of 巴顿's life and main values (op 291 kind 2) and
// a full update (op 290) that raises the player to level 13 and 巴顿 to
// level 11. On the field the follower takes its record and skin again, and
// the HUD shows the new level.

#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "rt/text/TextField.h"
#include "view/newScene/Role.h"

using namespace boottest;

namespace {

// To gate 5's field, walk into group 1, and wait for the full update (op
// 290, "122" in hex) that follows the fight's end.
std::string roadScript() {
    return std::string("waitfor 60000 entered the city\nwait 3000\n") + kCityToGate5 + R"(wait 3000
key 39 3000
waitfor 40000 消息头:204
waitfor 10000 消息头:122
wait 1500
shot after-fight
)";
}

}  // namespace

using GeneralUpdatesRoad = RoadFixture;

TEST_F(GeneralUpdatesRoad, AWonFightRaisesTheLevelsOnTheHudAndTheFollower) {
    startRoad("demo.json");
    std::string level, followerUrl;
    uint32_t followerLevel = 0;
    int32_t followerLife = 0, followerMaxLife = 0;
    bool followerHeld = false;
    runScript(
        roadScript(),
        [&](const std::string&) {
            if (auto bar = rt::find<RightBottomMediator>(); bar && bar->selfinfoview)
                if (auto* text = dynamic_cast<rt::TextField*>(bar->selfinfoview->getChildByName("levelText").get()))
                    level = text->text();
            auto field = rt::find<FieldMediator>();
            auto generals = rt::find<GeneralInfosProxy>();
            if (field && field->inScene() && generals)
                if (auto follower = field->getRoleById(1002); follower && follower->role()) {
                    followerUrl = follower->url();
                    followerLevel = coreOf(*follower->role()).lv;
                    followerLife = fightOf(*follower->role()).currentHP,
                    followerMaxLife = fightOf(*follower->role()).maxHP;
                    followerHeld = follower->role() == generals->getTeamGeneralById(1002);
                }
            return true;
        },
        120);
    EXPECT_EQ(level, "LV13");
    EXPECT_TRUE(followerHeld) << "the follower's record is the roster's general";
    EXPECT_EQ(followerLevel, 11u);
    EXPECT_EQ(std::pair(followerLife, followerMaxLife), std::pair(420, 520));
    EXPECT_NE(followerUrl.find("lf_20001"), std::string::npos) << followerUrl;  // sheet names are lower-cased
    EXPECT_EQ(received(291).size() + received(290).size(), 0u) << "the client asks for neither";
}

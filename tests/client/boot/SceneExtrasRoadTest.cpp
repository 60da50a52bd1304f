// The scene extras end to end against the test server's scenario
// scene-extras.json: the city with players on mount 2 (a rider on a
// motorcycle) and mount 9 (the walking war machine); the mount-9 player's
// walks (back and forth) take off beside the commander (mount 1): the screen shakes, the
// weaker mounts in its box turn black and, the commander among them, the
// server hears op 551 with the take-off player's key; the menu bar's
// resting action asks to rest (op 360), the answer starts the counter over
// the commander and the gained experience is added. Pictures:
// build/scene-extras-city.png, -takeoff.png, -rest.png.

#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "rt/text/TextField.h"
#include "tool/ShakeEffect.h"
#include "view/newScene/MountRole.h"
#include "view/newScene/RestComponent.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/scene-extras-";

class SceneExtrasRoad : public RoadFixture {
protected:
    bool shot(const std::string& name) {
        platform.renderNow();
        return platform.screen().save(kShots + name + ".png");
    }
    // The frames of that op the server received, as their body in hex.
    std::vector<std::string> received(int op) const {
        std::vector<std::string> out;
        for (const auto& f : game.frames())
            if (f.value("op", 0) == op) out.push_back(f.value("body", ""));
        return out;
    }
    std::shared_ptr<Role> player(const CityMediator& city, const std::string& key) const {
        for (const auto& r : city.otherRoles)
            if (r->role() && coreOf(*r->role()).index == key) return r;
        return nullptr;
    }
};

TEST_F(SceneExtrasRoad, MountedPlayersATakeOffBesideTheCommanderAndResting) {
    startRoad("scene-extras.json");

    // The city with the mounted players, their sheets cut.
    std::shared_ptr<CityMediator> city;
    std::shared_ptr<Role> bike, robot;
    auto mountReady = [](const std::shared_ptr<Role>& r) {
        return r && r->mountSkin() && r->mountSkin()->mountClip() && r->mountSkin()->mountClip()->totalFrames() > 0;
    };
    ASSERT_TRUE(pumpAdvancingUntil(
        [&] {
            city = rt::find<CityMediator>();
            if (!city || !city->inScene() || !city->myRole) return false;
            bike = player(*city, "3002"), robot = player(*city, "3009");
            return mountReady(bike) && mountReady(robot) && bike->mountSkin()->riderClip() && mountReady(city->myRole);
        },
        90))
        << "the city with both mounted players";
    EXPECT_FALSE(robot->mountSkin()->riderClip()) << "mount 9 carries no rider";
    runClock(2000);  // the figures settle
    EXPECT_TRUE(shot("city"));

    // The walk of the mount-9 player: the take-off shakes the screen and
    // blackens the commander and the motorcycle beside it. The server walks
    // the player on its own clock, so a take-off may already have come while
    // the figures settled: the wait is for one that shakes the screen first.
    bool shook = false;
    ASSERT_TRUE(pumpAdvancingUntil(
        [&] {
            shook |= ShakeEffect::isShaking(GameConst::root);
            return shook && city->myRole->blackEndTime() > 0;
        },
        30))
        << "a take-off shook the screen and reached the commander";
    EXPECT_GT(bike->blackEndTime(), 0) << "the motorcycle inside the box";
    EXPECT_EQ(robot->blackEndTime(), 0);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(551).empty(); }, 10)) << "op 551";
    for (const auto& body : received(551)) EXPECT_EQ(body, "040033303039") << "the key \"3009\" as a text";
    EXPECT_TRUE(pumpAdvancingUntil(
        [&] { return city->myRole->blackClip() && city->myRole->blackClip()->visible() && bike->blackClip(); }, 10))
        << "the black figures show";
    EXPECT_FALSE(city->myRole->mountSkin()->visible()) << "instead of the jeep";
    EXPECT_TRUE(shot("takeoff"));

    // The resting action (the link router's link 38) asks with an empty
    // body; the answer starts the counter, the experience follows.
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar);
    bar->onRestBtnClick();
    auto rest = city->myRole->restComponent();
    ASSERT_TRUE(rest);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return rest->visible() && rest->totalExp() == 55; }, 20))
        << "REST_R true, then REST_EXP_R 25 and 30";
    EXPECT_EQ(received(360), std::vector<std::string>{""});
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rest->getChildAt(0));
    ASSERT_TRUE(skin);
    auto expLabel = std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName("expLabel"));
    ASSERT_TRUE(expLabel);
    EXPECT_EQ(expLabel->text(), InfoXmlUtild::getClientInfo(798) + "    55");
    EXPECT_TRUE(shot("rest"));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

// The scenes' road end to end against the test server's demo scenario:
// enter the game, the city with other players, a tap walks the commander,
// the door opens the gate map, a gate leads into a field of two monster
// groups, and the quit button (with its question) leads back to the city.
#include <cmath>
#include <fstream>

#include "BootFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/assets/SkinAssets.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

// Keeps the last alert asked for.
class AlertSpy : public rt::Mediator {
public:
    AlertSpy() : rt::Mediator("SceneRoadAlertSpy") {}
    std::vector<std::string> listNotificationInterests() const override { return {EventConst::SHOW_ALERT}; }
    void handleNotification(const rt::Notification& n) override {
        if (const auto* a = n.body(EventConst::SHOW_ALERT)) last = *a;
    }
    std::optional<AlertOptions> last;
};

class SceneRoad : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        rt::installSkinAssets();  // the skins' pictures: the door and the gates have their size
    }
    template <class M>
    std::shared_ptr<M> screen() {
        return rt::find<M>();
    }
    void tap(const rt::DisplayObject& target) {
        const rt::Rect r = target.getBounds(stage.get());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tapAt(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
};

TEST_F(SceneRoad, CityTapWalkDoorGateMapGateFieldAndBack) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/demo.json");
    startServers(kRes, {}, nlohmann::json::parse(in));
    boot();
    auto alerts = std::make_shared<AlertSpy>();
    GameFacade::getInstance().registerMediator(alerts);

    // The city, with other players walking in.
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = screen<CityMediator>()) && city->inScene() && city->myRole; }, 60));
    ASSERT_TRUE(wait([&] { return city->otherRoles.size() >= 2; }));
    ASSERT_TRUE(city->doorMC());

    // A tap on the ground walks the commander there.
    const rt::Point target{city->myRole->x() + 120, 400};
    const rt::Point onStage = city->cameraContainer()->localToGlobal({target.x - city->scrollRect().x, target.y});
    tapAt(onStage.x, onStage.y);
    ASSERT_TRUE(city->tapMarker()->visible()) << "the walk started";
    ASSERT_TRUE(wait([&] { return std::hypot(city->myRole->x() - target.x, city->myRole->y() - target.y) < 12; }));

    // Taps toward the right edge bring the door onto the screen; a tap on
    // it walks the commander there and opens the gate map.
    auto door = [&] { return city->doorMC()->getBounds(stage.get()); };
    auto doorShows = [&] { return door().x + 60 < stage->stageWidth(); };
    for (int i = 0; i < 12 && !doorShows(); ++i) {
        const rt::Point ahead = city->cameraContainer()->localToGlobal({0, 320});  // above the menu bar
        tapAt(stage->stageWidth() * 0.85, ahead.y);
        wait([&] { return !city->tapMarker()->visible(); }, 10);
    }
    ASSERT_TRUE(doorShows());
    tapAt(std::min(door().x + door().width / 2, stage->stageWidth() - 30.0), door().y + door().height / 2);
    std::shared_ptr<MapGateMediator> gateMap;
    ASSERT_TRUE(wait([&] {
        return (gateMap = screen<MapGateMediator>()) && gateMap->hasComponent() && gateMap->viewComponent()->stage() &&
               gateMap->getNoteComponentByID(4);
    }));

    // Gate 4 leads into its field of two monster groups.
    tap(*gateMap->getNoteComponentByID(4));
    std::shared_ptr<FieldMediator> field;
    ASSERT_TRUE(wait([&] { return (field = screen<FieldMediator>()) && field->inScene(); }));
    EXPECT_FALSE(city->inScene());
    ASSERT_TRUE(field->fieldVo());
    EXPECT_EQ(field->fieldVo()->id, 4u);
    EXPECT_EQ(field->fieldVo()->monsters.size(), 2u);
    EXPECT_FALSE(field->monsters().empty());

    // The quit button asks first (monsters remain); yes leads to the city.
    auto* quit = dynamic_cast<rt::DisplayObjectContainer*>(field->rightBackSp().get());
    ASSERT_TRUE(quit && quit->getChildByName("cf_quit_btn"));
    tap(*quit->getChildByName("cf_quit_btn"));
    ASSERT_TRUE(alerts->last && alerts->last->yesFun);
    EXPECT_EQ(alerts->last->id, uint32_t(FieldMediator::LEAVE_TEXT));
    alerts->last->yesFun();
    ASSERT_TRUE(wait([&] { return city->inScene(); }));
    EXPECT_FALSE(field->inScene());
    auto fields = rt::find<FieldSceneProxy>();
    EXPECT_FALSE(fields->currentField);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

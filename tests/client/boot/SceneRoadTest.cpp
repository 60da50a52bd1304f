// The scenes' road end to end against the test server's demo scenario:
// enter the game, the city with other players, a tap walks the commander,
// the door opens the gate map, a gate leads into a field of two monster
// groups, and the quit button (with its question) leads back to the city.
#include <cmath>
#include <fstream>
#include <functional>
#include <set>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "RoadGuard.h"
#include "ScenarioFile.h"
#include "rt/assets/SkinAssets.h"
#include "view/newScene/Role.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

class SceneRoad : public GuardedRoadFixture {
protected:
    void SetUp() override {
        GuardedRoadFixture::SetUp();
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
    // A point of the street toward the right edge, above the menu bar, that
    // no figure covers (a tap on a passer-by would choose that player
    // instead of walking), as a player would tap beside them.
    rt::Point groundAhead(CityMediator& city) {
        const double y0 = city.cameraContainer()->localToGlobal({0, 320}).y;
        for (double dy : {0.0, -45.0, 30.0, -90.0, 60.0})
            for (double fx : {0.85, 0.8, 0.9, 0.75})
                if (!coveredByFigure(stage->stageWidth() * fx, y0 + dy)) return {stage->stageWidth() * fx, y0 + dy};
        return {stage->stageWidth() * 0.85, y0};
    }
    bool coveredByFigure(double x, double y) {
        for (const rt::DisplayObject* o = stage->hitTarget(x, y); o; o = o->parent())
            if (dynamic_cast<const Role*>(o)) return true;
        return false;
    }
};

TEST_F(SceneRoad, CityTapWalkDoorGateMapGateFieldAndBack) {
    startServers(kRes, {}, testsupport::scenarioFile("demo.json"));
    boot();
    auto alerts = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::SHOW_ALERT.name},
                                                              "SceneRoadAlertSpy");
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
        const rt::Point ahead = groundAhead(*city);
        tapAt(ahead.x, ahead.y);
        wait([&] { return !city->tapMarker()->visible(); }, 10);
    }
    ASSERT_TRUE(doorShows());
    tapAt(std::min(door().x + door().width / 2, stage->stageWidth() - 30.0), door().y + door().height / 2);
    std::shared_ptr<MapGateMediator> gateMap;
    ASSERT_TRUE(wait([&] {
        return (gateMap = screen<MapGateMediator>()) && gateMap->hasComponent() && gateMap->viewComponent()->stage() &&
               gateMap->getNoteComponentByID(5);
    }));

    // Gate 5 leads into its field of two monster groups (gate 4's note only
    // hides the map).
    tap(*gateMap->getNoteComponentByID(5));
    std::shared_ptr<FieldMediator> field;
    ASSERT_TRUE(wait([&] { return (field = screen<FieldMediator>()) && field->inScene(); }));
    EXPECT_FALSE(city->inScene());
    ASSERT_TRUE(field->fieldVo());
    EXPECT_EQ(field->fieldVo()->id, 5u);
    EXPECT_EQ(field->fieldVo()->monsters.size(), 2u);
    EXPECT_FALSE(field->monsters().empty());

    // The quit button asks first (monsters remain); yes leads to the city.
    auto* quit = dynamic_cast<rt::DisplayObjectContainer*>(field->rightBackSp().get());
    ASSERT_TRUE(quit && quit->getChildByName("cf_quit_btn"));
    tap(*quit->getChildByName("cf_quit_btn"));
    const auto alert = alerts->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert && alert->yesFun);
    EXPECT_EQ(alert->id, uint32_t(FieldMediator::LEAVE_TEXT));
    alert->yesFun();
    ASSERT_TRUE(wait([&] { return city->inScene(); }));
    EXPECT_FALSE(field->inScene());
    auto fields = rt::find<FieldSceneProxy>();
    EXPECT_FALSE(fields->currentField);
    EXPECT_TRUE(game.errors().empty());
}

// Every control on show over the city (the HUD's panels, its menu bar and
// the grow-up row's fold-out, the top row, the activity hall, the prompt
// row, and whatever the layers above hold) takes its tap for itself: none
// reaches the scene's camera, where a tap walks the commander.
TEST_F(SceneRoad, TapsOnTheHudNeverReachTheScene) {
    startServers(kRes, {}, testsupport::scenarioFile("demo.json"));
    boot();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = screen<CityMediator>()) && city->inScene() && city->myRole; }, 60));
    auto hud = screen<MainUIMediator>();
    ASSERT_TRUE(wait([&] { return hud && hud->built() && hud->viewComponent()->visible(); }));
    runClock(1500);  // the value pushes and the feature-open layout
    auto bar = screen<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->growUpBtn && bar->growUpBtnsMc);
    int sceneTaps = 0;
    city->cameraContainer()->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++sceneTaps; });
    const rt::DisplayObject* sceneView = city->viewComponent().get();

    // The controls: objects on show, outside the scene, that listen to taps
    // and are what a tap at their centre hits (or hold it).
    auto onShow = [](const rt::DisplayObject* d) {
        for (; d; d = d->parent())
            if (!d->visible()) return false;
        return true;
    };
    // Held weakly: a push between two taps (a world buff's end, a value)
    // may take a control away.
    using Controls = std::vector<std::weak_ptr<rt::DisplayObject>>;
    std::function<void(const std::shared_ptr<rt::DisplayObject>&, Controls&)> collect =
        [&](const std::shared_ptr<rt::DisplayObject>& d, Controls& out) {
            if (d.get() == sceneView || !d->visible()) return;
            if (d->hasEventListener(rt::MouseEvent::CLICK) || d->hasEventListener(rt::MouseEvent::MOUSE_DOWN))
                out.push_back(d);
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(d.get()))
                for (const auto& child : c->children())
                    if (child) collect(child, out);
        };
    auto holds = [](const rt::DisplayObject* outer, const rt::DisplayObject* inner) {
        for (; inner; inner = inner->parent())
            if (inner == outer) return true;
        return false;
    };
    std::set<std::string> tapped;
    auto tapControl = [&](const std::weak_ptr<rt::DisplayObject>& held, const char* when) {
        const auto control = held.lock();
        if (!control || !onShow(control.get()) || !control->stage()) return false;
        const rt::Rect r = control->getBounds(stage.get());
        if (r.width <= 0 || r.height <= 0) return false;
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        if (x < 0 || y < 0 || x >= stage->stageWidth() || y >= stage->stageHeight()) return false;
        if (!holds(control.get(), stage->hitTarget(x, y))) return false;
        SCOPED_TRACE(std::string(when) + ": " + control->name());
        const int before = sceneTaps;
        tapAt(x, y);
        EXPECT_EQ(sceneTaps, before) << "the tap on " << control->name() << " reached the scene";
        tapped.insert(control->name());
        runClock(600);  // a fold-out's tween, a board's opening
        return true;
    };
    // An alert or a board a tap asked for (a purchase, the hall) covers the
    // stage: closed for the next control.
    auto closeAll = [] {
        GameFacade::getInstance().send(EventConst::HIDE_ALERT);
        GameFacade::getInstance().send(EventConst::REMOVE_ALLBOARD, BoardKeepList{});
        runClock(400);
    };
    Controls controls;
    collect(main, controls);
    for (const auto& control : controls)
        if (tapControl(control, "the city's HUD")) closeAll();

    // The activity hall, opened again for each of its controls.
    auto hall = screen<TopMediator>();
    ASSERT_TRUE(hall && hud->activityAllBtn && hud->activityAllBtn->visible());
    auto openHall = [&] {
        if (hall->isStage()) return true;
        const rt::Rect r = hud->activityAllBtn->getBounds(stage.get());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
        return wait([&] { return hall->isStage(); }, 5);
    };
    ASSERT_TRUE(openHall());
    Controls hallControls;
    collect(hall->viewComponent(), hallControls);
    for (const auto& control : hallControls) {
        ASSERT_TRUE(openHall());
        tapControl(control, "the activity hall");
    }
    closeAll();

    // The grow-up row's fold-out, opened again for each of its buttons.
    Controls foldOut;
    collect(bar->growUpBtnsMc, foldOut);
    for (const auto& control : foldOut) {
        const rt::Rect growUp = bar->growUpBtn->getBounds(stage.get());
        if (!bar->isShowGrow) tapAt(growUp.x + growUp.width / 2, growUp.y + growUp.height / 2);
        ASSERT_TRUE(wait([&] { return bar->isShowGrow && bar->growUpBtnsMc->y() == bar->growUpBtn->y() - 100; }, 5));
        if (tapControl(control, "the fold-out")) {
            EXPECT_FALSE(bar->isShowGrow) << "a tap on a button of the fold-out folds it in";
            closeAll();  // the board it opened (the zippo board) covers the grow-up button
        }
        closeAll();  // a board the button opened (the mount board) covers the row
    }
    for (const char* name : {"growUpBtn", "grenadeBtn", "backBtn", "phypower_mc", "activityAllBtn", "luckyWheelBtn"})
        EXPECT_TRUE(tapped.count(name)) << name << " was never tapped";
    // A tap on the ground still walks: beside the figures, since the sweep's
    // tap on the task tracker walks the commander on toward the task's NPC.
    rt::Point ground{stage->stageWidth() / 2.0, stage->stageHeight() * 0.72};
    for (double fx : {0.5, 0.4, 0.6, 0.3, 0.45, 0.35})
        if (!coveredByFigure(stage->stageWidth() * fx, ground.y)) {
            ground.x = stage->stageWidth() * fx;
            break;
        }
    tapAt(ground.x, ground.y);
    EXPECT_GT(sceneTaps, 0);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

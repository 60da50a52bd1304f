// The scene base on the city and the field: the camera's dead zone and
// clamping, the depth sort, the free-point search with its bound, the
// start points, taps and the tap marker, the report window, the key-walk
// reports, the NPC approach, pausing.
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "ScenesFixture.h"
#include "VO/GeneralVO.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/platform/Platform.h"
#include "view/newScene/NpcRole.h"
#include "xmlUtils/SenceNpcXmlUtild.h"

namespace scenestest {
namespace {

class SceneBase : public ScenesTest {
protected:
    // The times (ms) and targets of the walk reports so far.
    std::vector<rt::Point> reports() const {
        std::vector<rt::Point> out;
        for (const auto* n : recorder->named(PacketConst::WALK_SCENE_S.name))
            out.push_back(*n->body(PacketConst::WALK_SCENE_S));
        return out;
    }
};

// The camera with the own role at scene x, facing right or left, from a
// camera at cameraX, on a stage of `stage` px over a picture of `picture`.
struct CameraCase {
    double stage, picture, cameraX, roleX;
    bool right;
    double expected;
};

TEST_F(SceneBase, TheCameraKeepsItsDeadZoneAndStaysInsideThePicture) {
    const CameraCase cases[] = {
        {960, 2100, 0, 300, true, 0},        // walking right across the left half: still
        {960, 2100, 0, 481, true, 1},        // past the middle: the role is kept at 480
        {960, 2100, 500, 980, true, 500},    // right of the camera's left edge, left half
        {960, 2100, 500, 1100, false, 500},  // walking left across the right half: still
        {960, 2100, 500, 900, false, 420},   // past the middle walking left: centred
        {960, 2100, 0, 2050, true, 1140},    // the camera stops at picture width - stage width
        {960, 2100, 900, 100, true, 0},      // a role off the screen: at once, not below 0
        {960, 700, 0, 600, true, -260},      // a picture narrower than the stage: negative
    };
    for (const CameraCase& c : cases) {
        GameConst::STAGE_WIDTH = uint32_t(c.stage);
        enterField(int(c.picture));
        auto role = field->myRole;
        ASSERT_TRUE(role);
        role->setPosition(c.roleX, 300);
        role->skin()->setScaleX(c.right ? 1 : -1);
        field->cameraContainer()->setScrollRect(rt::Rect{c.cameraX, 0, c.stage, 480});
        field->rollScreen(true);
        EXPECT_EQ(field->scrollRect().x, c.expected)
            << "stage " << c.stage << " picture " << c.picture << " camera " << c.cameraX << " role " << c.roleX;
        EXPECT_EQ(field->scrollRect().width, c.stage);
    }
}

TEST_F(SceneBase, TheDepthSortPutsLowerFiguresInFront) {
    enterCity();
    const double ys[] = {420, 260, 350};
    std::vector<std::shared_ptr<Role>> figures;
    for (double y : ys) {
        auto r = city->createRole(std::make_shared<GeneralVO>());
        r->setPosition(500, y);
        figures.push_back(r);
    }
    city->myRole->setPosition(400, 300);
    city->doorMC()->setY(280);
    city->sortRoleLevel();
    std::vector<double> order;
    for (const auto& child : city->roleContainer()->children()) order.push_back(child->y());
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "children by y";
    EXPECT_EQ(city->roleContainer()->getChildAt(0), figures[1]);
    EXPECT_EQ(city->roleContainer()->children().back(), figures[0]);

    // Switched on, the tick sorts every 500 ms, not at each tick.
    figures[0]->setY(100);
    city->setSortRole(true);
    advance(400);
    EXPECT_NE(city->roleContainer()->getChildAt(0), figures[0]);
    advance(200);
    EXPECT_EQ(city->roleContainer()->getChildAt(0), figures[0]);
}

TEST_F(SceneBase, TheFreePointSearchStepsTowardTheMiddleAndIsBounded) {
    enterField(2100);
    EXPECT_EQ(field->lookCreatePoint(100, 100), (rt::Point{100, 248}));  // y raised to 230, then 18 at a time
    EXPECT_EQ(field->lookCreatePoint(300, 479), (rt::Point{300, 479}));
    // Beyond the picture: width - 10, then columns 18 px to the left.
    EXPECT_EQ(field->lookCreatePoint(5000, 300), (rt::Point{2054, 254}));
    EXPECT_EQ(field->lookCreatePoint(5, 300), (rt::Point{41, 254}));

    // A mask without a walkable pixel: the search ends at the picture's
    // edge and answers the clamped point.
    field->setBG(blockedClip(1200));
    EXPECT_EQ(field->lookCreatePoint(100, 100), (rt::Point{100, 230}));
    EXPECT_EQ(field->myRole->position(), (rt::Point{350, 343}));
}

TEST_F(SceneBase, TheFieldStartsItsRoleByThePictureWidth) {
    enterField(1186);
    EXPECT_EQ(field->myRole->position(), (rt::Point{280, 303}));
    enterField(1187);
    EXPECT_EQ(field->myRole->position(), (rt::Point{350, 343}));
    EXPECT_TRUE(field->inScene());
    EXPECT_TRUE(recorder->named(PacketConst::WALK_SCENE_S.name).empty()) << "the field reports nothing";
}

TEST_F(SceneBase, ATapWalksTheRoleAndShowsTheMarkerButATapOnAFigureDoesNot) {
    enterField(2100);
    auto role = field->myRole;
    stage->pointerDown(600, 400);
    stage->pointerUp(600, 400);
    EXPECT_EQ(role->state, 1);
    EXPECT_EQ(role->walkTarget(), (rt::Point{600, 400}));
    EXPECT_TRUE(field->tapMarker()->visible());
    EXPECT_EQ(field->lastTarget(), (rt::Point{600, 400}));
    ASSERT_EQ(recorder->named(EventConst::TASK_SEARCH_FOR_STOP.name).size(), 1u);

    // Walking ends: the marker hides.
    for (int i = 0; i < 200 && role->state == 1; ++i) advance(33);
    EXPECT_EQ(role->state, 0);
    EXPECT_FALSE(field->tapMarker()->visible());

    // A tap outside the mask keeps the target but starts nothing. Targets
    // are the stage point plus the camera's offset.
    const double cameraX = field->scrollRect().x;
    EXPECT_GT(cameraX, 0) << "the camera followed the role";
    stage->pointerDown(600, 100);
    stage->pointerUp(600, 100);
    EXPECT_EQ(role->state, 0);
    EXPECT_EQ(field->lastTarget(), (rt::Point{600 + cameraX, 100}));

    // The tutorial's switch refuses taps.
    field->allowMove = false;
    stage->pointerDown(300, 400);
    stage->pointerUp(300, 400);
    EXPECT_EQ(role->state, 0);
}

TEST_F(SceneBase, TheReportWindowReportsTheFirstAndTheLastOfABurst) {
    enterCity();
    ASSERT_EQ(reports().size(), 1u) << "the start point";
    advance(1100);
    recorder->clear();
    city->myRoleMove(500, 300);
    const rt::Point first = city->lastTarget();
    advance(200);
    city->myRoleMove(600, 320);
    advance(200);
    city->myRoleMove(700, 340);
    const rt::Point third = city->lastTarget();
    EXPECT_EQ(reports(), (std::vector<rt::Point>{first}));
    advance(599);
    EXPECT_EQ(reports().size(), 1u);
    advance(1);
    EXPECT_EQ(reports(), (std::vector<rt::Point>{first, third})) << "the second target is never reported";
    EXPECT_TRUE(city->tellServer()) << "the closing report opens no window";
    // A refused target inside a window is reported when it closes.
    city->myRoleMove(300, 320);
    city->myRoleMove(300, 100);
    const rt::Point refused = city->lastTarget();
    advance(1000);
    EXPECT_EQ(reports().back(), refused);
}

TEST_F(SceneBase, ArrowKeysWalkTheRoleAndReportItsPositionEachSecond) {
    enterCity();
    advance(1100);
    recorder->clear();
    auto& platform = rt::Platform::get();
    platform.attachStage(stage);
    platform.deliverKeyDown(BaseSceneMediator::KEY_RIGHT);
    EXPECT_EQ(city->myRole->state, 2);
    EXPECT_EQ(recorder->named(EventConst::TASK_SEARCH_FOR_STOP.name).size(), 1u);
    advance(999);
    EXPECT_TRUE(reports().empty());
    advance(1);
    ASSERT_EQ(reports().size(), 1u) << "the first report a second after the press";
    EXPECT_GT(reports()[0].x, 370);
    advance(1500);
    platform.deliverKeyUp(BaseSceneMediator::KEY_RIGHT);
    EXPECT_EQ(city->myRole->state, 0);
    // The up arrow does not stop task tracing.
    recorder->clear();
    platform.deliverKeyDown(BaseSceneMediator::KEY_UP);
    platform.deliverKeyUp(BaseSceneMediator::KEY_UP);
    EXPECT_TRUE(recorder->named(EventConst::TASK_SEARCH_FOR_STOP.name).empty());
    platform.attachStage(nullptr);
}

// At either end of the street the own figure stays whole on the screen: a
// body wider than the walk box (a mount) is held in from the picture's end
// by its widest half, where the camera, stopped at the picture's end, still
// shows all of it; a tap past that end walks there.
TEST_F(SceneBase, AtTheStreetsEndsTheWholeFigureStaysOnTheScreen) {
    enterCity(1600);
    advance(1100);
    auto body = rt::make<rt::Shape>();
    body->graphics().beginFill(0x556b2f, 1);
    body->graphics().drawRect(-70, -60, 140, 60);  // a jeep: 70 px either side of the figure's foot
    city->myRole->skin()->addChild(body);
    auto& platform = rt::Platform::get();
    platform.attachStage(stage);
    struct End {
        unsigned key;
        double from, tapX;  // where the figure stands, the stage x of a tap past the end
        double reached;
    };
    for (const End& end :
         {End{BaseSceneMediator::KEY_RIGHT, 1400, 799, 1530}, End{BaseSceneMediator::KEY_LEFT, 200, 1, 70}}) {
        SCOPED_TRACE(end.key);
        platform.deliverKeyDown(end.key);
        advance(12000);
        platform.deliverKeyUp(end.key);
        const rt::Rect onScreen = city->myRole->skin()->getBounds(city->cameraContainer().get());
        const rt::Rect camera = city->scrollRect();
        EXPECT_GE(onScreen.x - camera.x, 0);
        EXPECT_LE(onScreen.right() - camera.x, camera.width);
        EXPECT_TRUE(camera.x == 0 || camera.x == 1600 - camera.width) << "the camera stopped at the end";
        // A tap past the end: the walk goes as far as the figure may.
        city->myRole->setX(end.from);
        city->rollScreen(false);
        ASSERT_TRUE(city->myRoleMove(end.tapX, 400));
        advance(8000);
        EXPECT_NEAR(city->myRole->x(), end.reached, 1);
        EXPECT_EQ(city->myRole->state, 0) << "arrived";
    }
    platform.attachStage(nullptr);
}

TEST_F(SceneBase, TheNpcApproachArrivesAtOnceBesideTheNpcAndGivesUpWithoutGround) {
    enterCity();
    auto npc = city->createNpc(SenceNpcXmlUtild::createNpcById(1003, 101011101));
    ASSERT_TRUE(npc);
    EXPECT_NEAR(npc->x(), 444, 1e-9);    // 600 x 0.74
    EXPECT_NEAR(npc->y(), 310.8, 1e-9);  // 420 x 0.74
    EXPECT_EQ(city->getNpcById(1003), npc);
    int arrived = 0;
    city->myRole->setPosition(npc->x() + 2, npc->y() + 70);
    city->openNpc(npc, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(city->myRole->state, 0);

    city->myRole->setPosition(800, 420);
    city->openNpc(npc, [&] { ++arrived; });
    EXPECT_EQ(city->myRole->walkTarget(), (rt::Point{444, 380}));
    for (int i = 0; i < 300 && city->myRole->state == 1; ++i) advance(33);
    EXPECT_EQ(arrived, 2);

    city->setBG(blockedClip(1600));
    auto stranded = city->createNpc(SenceNpcXmlUtild::createNpcById(1003, 101011101));
    city->openNpc(stranded, [&] { ++arrived; });
    EXPECT_EQ(arrived, 2) << "nowhere to stand: given up";
}

// The door walk's endings: the gate map, unless a full-screen board is open
// (nothing) or a sweep runs (its message, text 6021); the world map ending
// asks neither. A walk from afar ends the same way on arrival.
TEST_F(SceneBase, TheDoorWalkEndsByItsBranch) {
    enterCity();
    auto& f = rt::Facade::getInstance();
    auto sweep = std::make_shared<MopupBoardMediator>();
    f.registerMediator(sweep);
    BaseBoardMediator board("SceneBaseTestBoard");
    enum class Ending { GateMap, SweepText, Nothing, WorldMap };
    struct Case {
        const char* name;
        bool worldMap, sweepRuns, boardOpen, fromAfar;
        Ending ending;
    };
    const Case cases[] = {
        {"the door", false, false, false, false, Ending::GateMap},
        {"the door from afar", false, false, false, true, Ending::GateMap},
        {"during a sweep", false, true, false, false, Ending::SweepText},
        {"under a full-screen board", false, false, true, false, Ending::Nothing},
        {"the world map", true, false, false, false, Ending::WorldMap},
        {"the world map during a sweep, under a board", true, true, true, false, Ending::WorldMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sweep->setRun(c.sweepRuns);
        auto& open = BaseBoardMediator::openMediatorArray();
        if (c.boardOpen) open.push_back(&board);
        const auto door = city->doorMC();
        city->myRole->state = -1;
        city->myRole->stand();
        city->myRole->setPosition(c.fromAfar ? door->x() - 400 : door->x(), door->y() + 20);
        city->setGoMcVisible(true);
        recorder->clear();
        if (c.worldMap) city->openWorldMap();
        else {
            rt::MouseEvent tap(rt::MouseEvent::CLICK);  // a tap on the door
            door->dispatchEvent(tap);
        }
        for (int i = 0; i < 400 && city->myRole->state == 1; ++i) advance(33);
        std::erase(open, &board);

        std::vector<std::string> seen;
        for (const auto& n : recorder->notes)
            if (n.name == "SHOW_UI" || n.name == "REMOVE_ALLBOARD" || n.name == EventConst::SYSTEM_MESSAGE_ADD.name)
                seen.push_back(n.name);
        const auto shown = recorder->named("SHOW_UI");
        switch (c.ending) {
        case Ending::GateMap: {
            EXPECT_EQ(seen, (std::vector<std::string>{"SHOW_UI", "REMOVE_ALLBOARD"}));
            ASSERT_EQ(shown.size(), 1u);
            const UIConstWrapper* map = shown[0]->body(EventConst::SHOW_UI);
            EXPECT_EQ(map->uiConst, &GameConst::MAP_GATE_CONST);
            EXPECT_EQ(map->autoRemove, std::optional<bool>(false));
            EXPECT_FALSE(city->goMC()->visible());
            break;
        }
        case Ending::SweepText: {
            EXPECT_EQ(seen, (std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD.name}));
            const auto text = recorder->named(EventConst::SYSTEM_MESSAGE_ADD.name);
            EXPECT_EQ(*text[0]->body(EventConst::SYSTEM_MESSAGE_ADD), "正在扫荡中,无法进行此操作");
            EXPECT_TRUE(city->goMC()->visible());
            break;
        }
        case Ending::Nothing:
            EXPECT_TRUE(seen.empty());
            EXPECT_TRUE(city->goMC()->visible());
            break;
        case Ending::WorldMap: {
            EXPECT_EQ(seen, (std::vector<std::string>{"REMOVE_ALLBOARD", "SHOW_UI"}));
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->body(EventConst::SHOW_UI)->uiConst, &GameConst::WORLD_MAP_CONST);
            EXPECT_EQ(shown[0]->body(EventConst::SHOW_UI)->autoRemove, std::optional<bool>(false));
            EXPECT_FALSE(city->goMC()->visible());
            break;
        }
        }
    }
}

TEST_F(SceneBase, FullScreenBoardsPauseAndHideEveryFigure) {
    enterCity();
    auto other = city->createRole(std::make_shared<GeneralVO>());
    rt::Facade::getInstance().send(EventConst::PAUSED_ANIMATION_MOBILE, true);
    for (const auto& entry : city->roles) EXPECT_FALSE(entry->visible());
    rt::Facade::getInstance().send(EventConst::PAUSED_ANIMATION_MOBILE, false);
    for (const auto& entry : city->roles) EXPECT_TRUE(entry->visible());
}

TEST_F(SceneBase, EnteringTwiceClearsTheFirstEntry) {
    enterCity();
    auto first = city->myRole;
    auto door = city->doorMC();
    enterCity(1400);
    EXPECT_TRUE(first->removed());
    EXPECT_FALSE(door->parent());
    EXPECT_NE(city->doorMC(), door);
    EXPECT_EQ(city->doorMC()->x(), 1400 - 130);
    EXPECT_EQ(city->roles.size(), 2u) << "the new own role and door";
    city->clear();
    EXPECT_FALSE(city->inScene());
    EXPECT_FALSE(city->myRole);
    EXPECT_EQ(city->scrollRect(), (rt::Rect{0, 0, STAGE_WIDTH, 480}));
}

}  // namespace
}  // namespace scenestest

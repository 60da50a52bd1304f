// The room scene's frame: the binding, the camera (narrower, equal and
// wider rooms, both facings, the pan's limits), the scroll pad, the depth
// sort, the arrows and the resize, the teardown (timeIndex above 0, twice,
// before binding) and the tutorial's operations.
#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

#include "GameLogic/GameConst/EventConst.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/display/MovieClip.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/Role.h"

namespace scenestest {
namespace {

using Frame = RoomTest;

std::shared_ptr<Role> figureAt(double x, double y, double facing = 1) {
    auto vo = std::make_shared<GeneralVO>();
    vo->index2 = "own";
    auto r = Role::create<Role>("LC_1", vo);
    r->setPosition(x, y);
    if (r->skin()) r->skin()->setScaleX(facing);
    r->state = 0;
    return r;
}

TEST_F(Frame, BindingBuildsTheLayersAndOverlays) {
    auto* view = room->viewContainer();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getChildAt(0), room->component());
    ASSERT_TRUE(room->playerSetComp());
    EXPECT_FALSE(room->playerSetComp()->visible());
    EXPECT_EQ(room->playerSetComp()->y(), 230);
    ASSERT_TRUE(room->startOrReadBtn());
    EXPECT_EQ(room->startOrReadBtn()->y(), 175);
    ASSERT_TRUE(room->fightResultMC());
    EXPECT_FALSE(room->fightResultMC()->visible());
    EXPECT_EQ(room->fightResultMC()->y(), 150);
    ASSERT_TRUE(room->goMC() && room->goMC1());
    EXPECT_FALSE(room->goMC()->visible());
    EXPECT_FALSE(room->goMC1()->visible());
    EXPECT_EQ(view->getChildAt(view->numChildren() - 1), room->goMC1());
    EXPECT_EQ(room->monsterStands().size(), 3u);
    EXPECT_EQ(room->monsterStands()[0]->numChildren(), 9);
    EXPECT_FALSE(room->loopRunning()) << "only a room starts the loop";

    enterRoom(1500, roomOf(902, 4));
    EXPECT_TRUE(room->inScene());
    EXPECT_TRUE(room->loopRunning());
    ASSERT_TRUE(room->bgMc());
    EXPECT_EQ(room->component()->getChildAt(0), room->bgMc());
    const auto& bg = room->bgMc();
    const int n = bg->numChildren();
    EXPECT_EQ(bg->getChildAt(n - 5), room->mHaloContainer());
    EXPECT_EQ(bg->getChildAt(n - 4), room->haloContainer());
    EXPECT_EQ(bg->getChildAt(n - 3), room->roleBgContainer());
    EXPECT_EQ(bg->getChildAt(n - 2), room->roleContainer());
    EXPECT_EQ(bg->getChildAt(n - 1), room->nearContainer());
    EXPECT_EQ(bg->getChildAt(n - 6), room->bgContainer()) << "the picture above the walk mask";
    EXPECT_TRUE(room->hotZone());
    EXPECT_EQ(room->senceWidth(), 1500);
}

TEST_F(Frame, TheCameraFollowsByTheScenesRule) {
    const struct {
        int width;
        double cameraX, roleX, facing;
        bool check;
        double expected;
    } cases[] = {
        {1500, 0, 300, 1, true, 0},        // facing right in the left half: stays
        {1500, 0, 500, 1, true, 100},      // past the centre: centred
        {1500, 600, 1100, -1, true, 600},  // facing left in the right half: stays
        {1500, 600, 850, -1, true, 450},   // past the centre leftwards: centred
        {1500, 0, 1450, 1, true, 700},     // never beyond the room's right edge
        {1500, 300, 100, 1, false, 0},     // never left of 0
        {800, 0, 600, 1, true, 0},         // as wide as the stage: stays at 0
        {600, 0, 500, 1, true, -200},      // narrower: right edges meet
    };
    for (const auto& c : cases) {
        enterRoom(c.width, roomOf(902, 4));
        room->myRole = figureAt(c.roleX, 300, c.facing);
        rt::Rect camera = room->scrollRect();
        camera.x = c.cameraX;
        room->component()->setScrollRect(camera);
        room->rollScreen(c.check);
        EXPECT_EQ(room->scrollRect().x, c.expected) << c.width << " " << c.roleX << " " << c.facing;
        room->myRole.reset();
    }
}

TEST_F(Frame, TheScrollPadPansWithinTheRoomScaledByTime) {
    enterRoom(1500, roomOf(903, RoomVO::PVE_CROSS));
    room->myRole = figureAt(300, 300);
    advance(33);
    ASSERT_TRUE(room->playerSetComp()->visible()) << "a wider room, the own role standing";
    room->setRollSpeed(10);
    room->playerRollScreen();
    EXPECT_EQ(room->scrollRect().x, 10) << "the first step is the speed";
    advance(66);
    room->playerRollScreen();
    EXPECT_EQ(room->scrollRect().x, 30) << "then the speed times the time passed / 33";
    for (int i = 0; i < 200; ++i) advance(33);
    EXPECT_EQ(room->scrollRect().x, 700) << "the right edge holds";
    room->setRollSpeed(-10);
    for (int i = 0; i < 200; ++i) advance(33);
    EXPECT_EQ(room->scrollRect().x, 0) << "the left edge holds";

    // The pad's buttons: held left or right pans, released stops, the
    // middle one centres the camera on the own role at once.
    auto* pad = dynamic_cast<rt::DisplayObjectContainer*>(room->playerSetComp().get());
    ASSERT_TRUE(pad);
    auto press = [&](const char* button, const char* type) {
        rt::MouseEvent e(type);
        pad->getChildByName(button)->dispatchEvent(e);
    };
    press("rightBtn", rt::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(room->rollSpeed(), 10);
    press("rightBtn", rt::MouseEvent::MOUSE_UP);
    EXPECT_EQ(room->rollSpeed(), 0);
    press("leftBtn", rt::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(room->rollSpeed(), -10);
    press("leftBtn", rt::MouseEvent::MOUSE_OUT);
    EXPECT_EQ(room->rollSpeed(), 0);
    room->myRole->setX(1000);
    press("backBtn", rt::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(room->scrollRect().x, 600) << "centred on the own role";

    // Rooms the pad does not show in: as wide as the stage, narrower, and
    // a room type without panning.
    for (const auto& [width, type] :
         {std::pair{800, RoomVO::PVE_CROSS}, std::pair{600, RoomVO::PVE_CROSS}, std::pair{1500, RoomVO::ELITE_GATE}}) {
        enterRoom(width, roomOf(903, type));
        room->myRole = figureAt(300, 300);
        advance(33);
        EXPECT_FALSE(room->playerSetComp()->visible()) << width << " " << type;
    }
}

// The room scene with the loop's hooks counted.
struct LoopRoom : FbSceneMediator {
    int fights = 0, formations = 0, contacts = 0;
    bool halos = true;

protected:
    void startFight() override { ++fights; }
    void updataFormation() override { ++formations; }
    void setHaloVisible(bool v) override { halos = v; }
    bool haloVisible() const override { return halos; }
    void fightTest() override { ++contacts; }
    bool fightMoveOver() const override { return true; }  // no camera pan here
};

TEST_F(Frame, TheLoopLinesUpStartsFightsAndTestsContactsByRoomKind) {
    auto& f = rt::Facade::getInstance();
    f.removeMediator(FbSceneMediator::NAME);
    auto loop = std::make_shared<LoopRoom>();
    f.registerMediator(loop);
    loop->initUI(rt::createSkin("fbSceneSwf", "FbSceneSkin"));
    loop->setBG(clip(1500));
    loop->setRoomVo(roomOf(902, RoomVO::ELITE_GATE));
    loop->myRole = figureAt(300, 300);
    auto hero = Role::create<AiRole>("LF_1");
    loop->heros = {hero};

    advance(33);
    EXPECT_EQ(loop->formations, 1) << "a standing own role keeps its formation";
    loop->myRole->state = 1;
    advance(33);
    EXPECT_FALSE(loop->halos) << "a walking own role hides the halos";
    EXPECT_EQ(loop->contacts, 0) << "no contact test outside team rooms";

    // Lining up: the fight starts once the own role stands and every
    // follower sits on its fight seat.
    loop->ready = true;
    loop->myRole->state = 0;
    hero->AiState = 6;
    advance(33);
    EXPECT_EQ(loop->fights, 0);
    hero->AiState = 7;
    advance(33);
    EXPECT_EQ(loop->fights, 1);
    EXPECT_TRUE(loop->inFight()) << "the fight flag, set directly";

    // A waiting room of a two-side mode: no line-up, the halos hide.
    loop->ready = false;
    loop->setInFight(false);
    loop->halos = true;
    loop->setRoomVo(roomOf(901, RoomVO::PVE_CROSS, 1));
    const int formations = loop->formations;
    advance(33);
    EXPECT_EQ(loop->formations, formations);
    EXPECT_FALSE(loop->halos);
    // A team room tests contacts with the depth sort, every 500 ms.
    advance(600);
    EXPECT_GE(loop->contacts, 1);
    EXPECT_LE(loop->contacts, 2);
}

TEST_F(Frame, ActorsAreSortedByDepthEvery500Ms) {
    enterRoom(1500, roomOf(902, 4));
    room->setSortRole(true);
    auto at = [&](double y) {
        auto r = figureAt(400, y);
        room->addRole(r);
        return r;
    };
    auto low = at(400), high = at(260), mid = at(330);
    advance(33);
    EXPECT_EQ(room->roleContainer()->getChildAt(0), low) << "not yet 500 ms";
    advance(500);
    EXPECT_EQ(room->roleContainer()->getChildAt(0), high);
    EXPECT_EQ(room->roleContainer()->getChildAt(1), mid);
    EXPECT_EQ(room->roleContainer()->getChildAt(2), low) << "lower actors in front";
}

// A figure that counts the loop's steps and does one deed on its next step.
class Stepper : public Role {
public:
    Stepper() : Role("LC_1") {}
    bool onFrame() override {
        ++steps;
        if (auto now = std::exchange(deed, nullptr)) now();
        return Role::onFrame();
    }
    int steps = 0;
    std::function<void()> deed;
};

TEST_F(Frame, EachActorOnTheLayerStepsOnceAPassWhateverTheStepsTakeOffOrAdd) {
    // Three figures on the layer; the deed of one of them on the first pass,
    // then the steps of all (the three and the one a deed adds) after the
    // first pass and after the second.
    struct Case {
        const char* what;
        int doer;
        int takenOff;  // -1: adds a figure instead
        std::array<int, 4> afterOne, afterTwo;
    };
    const Case cases[] = {
        {"a step takes its own figure off", 1, 1, {1, 1, 1, 0}, {2, 1, 2, 0}},
        {"a step takes a later figure off", 0, 2, {1, 1, 0, 0}, {2, 2, 0, 0}},
        {"a step takes an earlier figure off", 2, 0, {1, 1, 1, 0}, {1, 2, 2, 0}},
        {"a step adds a figure", 0, -1, {1, 1, 1, 0}, {2, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(1500, roomOf(902, 4));
        std::array<std::shared_ptr<Stepper>, 4> figures;
        for (auto& f : figures) f = Role::create<Stepper>();
        for (int i = 0; i < 3; ++i) room->addRole(figures[size_t(i)]);
        if (c.takenOff >= 0) figures[size_t(c.doer)]->deed = [f = figures[size_t(c.takenOff)]] { f->removeSelf(); };
        else figures[size_t(c.doer)]->deed = [&] { room->addRole(figures[3]); };
        for (const auto& expected : {c.afterOne, c.afterTwo}) {
            advance(FbBaseSceneMediator::TIME_DELAY);
            for (size_t i = 0; i < figures.size(); ++i) EXPECT_EQ(figures[i]->steps, expected[i]) << "figure " << i;
        }
        room->clear();
    }
}

TEST_F(Frame, AClearDuringAStepOrAfterAFailedOneLetsTheFiguresGo) {
    struct Case {
        const char* what;
        bool fails;  // the first figure's step throws, the room clears after the frame
    };
    for (const Case c : {Case{"a clear during a step", false}, Case{"a clear after a step that failed", true}}) {
        SCOPED_TRACE(c.what);
        enterRoom(1500, roomOf(902, 4));
        std::weak_ptr<Stepper> first, second;
        {
            auto a = Role::create<Stepper>(), b = Role::create<Stepper>();
            if (c.fails) a->deed = [] { throw std::runtime_error("a broken step"); };
            else a->deed = [this] { room->clear(); };
            room->addRole(a);
            room->addRole(b);
            first = a;
            second = b;
        }
        advance(FbBaseSceneMediator::TIME_DELAY);
        EXPECT_EQ(room->inScene(), c.fails);
        if (c.fails) room->clear();
        EXPECT_TRUE(first.expired() && second.expired()) << "nothing holds the figures of a cleared room";
        advance(FbBaseSceneMediator::TIME_DELAY * 3);  // the loop has stopped
    }
}

TEST_F(Frame, ArrowsShowInCorpsBattleRoomsAndAResizeHidesThem) {
    enterRoom(1500, roomOf(902, RoomVO::ARMY_FIGHT, 1));
    EXPECT_TRUE(room->goMC()->visible());
    EXPECT_FALSE(room->goMC1()->visible());
    EXPECT_EQ(room->goMC()->x(), STAGE_WIDTH - 525);
    room->setRoomVo(roomOf(902, RoomVO::ARMY_FIGHT, 2));
    EXPECT_TRUE(room->goMC1()->visible());
    EXPECT_EQ(room->goMC1()->x(), 216);
    room->setRoomVo(roomOf(902, RoomVO::ELITE_GATE, 1));
    EXPECT_FALSE(room->goMC1()->visible());
    EXPECT_TRUE(room->haloContainer()->visible());
    room->setRoomVo(roomOf(902, RoomVO::ARMY_FIGHT, 1));
    EXPECT_FALSE(room->haloContainer()->visible()) << "no halos in corps battles";
    stage->dispatchEvent(rt::Event::RESIZE);
    EXPECT_FALSE(room->goMC()->visible()) << "a resize hides both arrows";
    EXPECT_FALSE(room->goMC1()->visible());
}

TEST_F(Frame, ClearKeepsTheStartNotesWhileTimeIndexIsAboveZero) {
    enterRoom(1500, roomOf(902, 4));
    auto note = rt::make<rt::Sprite>();
    auto match = rt::make<rt::Sprite>();
    room->viewContainer()->addChild(note);
    room->viewContainer()->addChild(match);
    room->startNoteView = note;
    room->matchNoteView = match;
    room->addRole(figureAt(500, 300));
    room->timeIndex = 3;
    room->setBG(clip(1300));  // a door transit clears the old room
    EXPECT_TRUE(note->parent()) << "the start note lasts across the room change";
    EXPECT_TRUE(match->parent());
    EXPECT_TRUE(room->roles.empty());
    EXPECT_EQ(room->roleContainer()->numChildren(), 0);

    room->timeIndex = 0;
    recorder->clear();
    room->clear();
    EXPECT_FALSE(note->parent());
    EXPECT_FALSE(match->parent());
    EXPECT_FALSE(room->inScene());
    EXPECT_FALSE(room->loopRunning());
    EXPECT_FALSE(room->bgMc());
    EXPECT_FALSE(room->roomVo);
    EXPECT_EQ(room->scrollRect(), (rt::Rect{0, 0, STAGE_WIDTH, 480}));
    EXPECT_EQ(recorder->order(), std::vector<std::string>{"OTHER_INFO"});
    const int children = room->viewContainer()->numChildren();
    room->clear();
    EXPECT_FALSE(room->inScene()) << "twice leaves the same empty scene";
    EXPECT_EQ(room->viewContainer()->numChildren(), children);
    EXPECT_EQ(room->component()->numChildren(), 1) << "only the click marker";

    FbSceneMediator unbound;
    unbound.clear();  // nothing before the view is bound
    EXPECT_FALSE(unbound.inScene());
}

TEST_F(Frame, TheTutorialHidesTheResultClipAndNothingElse) {
    enterRoom(1500, roomOf(902, 4));
    room->fightResultMC()->setVisible(true);
    room->monsterVisible(false);
    room->sceneRoleVisible("npc", false);
    room->moveScreen(300);
    EXPECT_EQ(room->scrollRect().x, 0);
    room->resultMcVisible(1);
    EXPECT_TRUE(room->fightResultMC()->visible());
    room->resultMcVisible(0);
    EXPECT_FALSE(room->fightResultMC()->visible());
}

}  // namespace
}  // namespace scenestest

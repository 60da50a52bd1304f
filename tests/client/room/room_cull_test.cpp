// The room's actors outside the camera: culled before each drawing, they
// change no pixel that would show, and they walk and animate on as before;
// those far outside it are dormant, and come back with the frame they
// would have shown.
#include <functional>
#include <vector>

#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Shape.h"
#include "rt/render/Renderer.h"

namespace scenestest {
namespace {

// Each test enters room 902 and stands its own commander at (300, 300).
class Culling : public RoomTest {
protected:
    void enterWithOwnRole() {
        enterRoom(3000, roomOf(902, 4));
        auto self = std::make_shared<GeneralVO>();
        self->index2 = "own";
        standOwnRole(self, 300, 300);
    }
};

GeneralVOPtr player(int n, double x, double y) {
    static const int32_t skins[] = {101, 201, 301, 1, 2};
    auto g = std::make_shared<GeneralVO>();
    g->index2 = "p" + std::to_string(n);
    g->id = 5000 + n;
    g->name = "玩家" + std::to_string(n);
    g->setSkinId(skins[n % 5]);
    g->x = x;
    g->y = y;
    g->scaleX = n % 2 ? -1 : 1;
    return g;
}

// A display frame on the manual clock: the room's loop, the clips, then
// the cull that comes before a drawing.
void frame() {
    rt::Runtime::get().advance(40);
    rt::Runtime::get().pump();
}

std::vector<uint32_t> drawn(const rt::Stage& stage) {
    const int width = stage.stageWidth();
    std::vector<uint32_t> pixels(size_t(width) * 480);
    const rt::RenderTarget target{pixels.data(), width, 480, width * 4};
    rt::createCairoRenderer()->render(stage, target);
    return pixels;
}

TEST_F(Culling, ActorsOutsideTheCameraAreCulledAndChangeNoPixelThatWouldShow) {
    enterWithOwnRole();
    // In view, across the right edge, just beyond it, far beyond.
    const double xs[] = {120, 500, 780, 830, 880, 1300, 2000, 2900};
    for (int i = 0; i < 8; ++i) room->addOtherRole(player(i, xs[i], 230 + 25 * i));
    settle();
    ASSERT_TRUE(room->getRoleByIndex("p3") && room->getRoleByIndex("p3")->g_skin) << "the sheets are shown";
    const auto& layer = room->roleContainer();
    for (const double cameraX : {0.0, 420.0, 900.0, 1700.0, 2200.0}) {
        const rt::Rect camera{cameraX, 0, STAGE_WIDTH, 480};
        room->component()->setScrollRect(camera);
        frame();
        int culled = 0;
        for (const auto& actor : layer->children()) {
            if (!actor->culled()) continue;
            ++culled;
            EXPECT_FALSE(actor->getBounds(room->component().get()).intersects(camera))
                << "at " << cameraX << " an actor at " << actor->x() << " shows";
        }
        EXPECT_GT(culled, 0) << cameraX;
        EXPECT_LT(culled, layer->numChildren()) << cameraX;
        const std::vector<uint32_t> withCulling = drawn(*stage);
        for (const auto& actor : layer->children()) actor->setCulled(false);
        EXPECT_EQ(withCulling, drawn(*stage)) << "the frame at " << cameraX << " with every actor drawn";
    }
    // A room that ends takes the cull off its actors.
    auto kept = room->getRoleByIndex("p7");
    room->component()->setScrollRect(rt::Rect{0, 0, STAGE_WIDTH, 480});
    frame();
    ASSERT_TRUE(kept->culled());
    room->clear();
    EXPECT_FALSE(kept->culled());
}

TEST_F(Culling, ACulledActorIsDrawnAgainOnTheFrameAfterAnythingBringsItIntoView) {
    // A player standing just beyond the right edge, and one far beyond it;
    // each change on its own, then a frame: the player shows, drawn as
    // with nothing culled. The cull decides again only for what changed.
    struct Case {
        const char* what;
        const char* player;
        std::function<void(FbSceneMediator&, Role&)> change;
    };
    const Case cases[] = {
        {"the camera pans to it", "p0",
         [](FbSceneMediator& r, Role&) {
             r.component()->setScrollRect(rt::Rect{400, 0, STAGE_WIDTH, 480});
         }},
        {"the camera pans to a far one", "p1",
         [](FbSceneMediator& r, Role&) {
             r.component()->setScrollRect(rt::Rect{2200, 0, STAGE_WIDTH, 480});
         }},
        {"it steps into view", "p0", [](FbSceneMediator&, Role& p) { p.setX(600); }},
        {"a far one is placed in view", "p1", [](FbSceneMediator&, Role& p) { p.setX(600); }},
        {"the actor layer moves", "p0", [](FbSceneMediator& r, Role&) { r.roleContainer()->setX(-400); }},
        {"the room clip moves", "p0", [](FbSceneMediator& r, Role&) { r.bgMc()->setX(-400); }},
        {"the actor layer is scaled", "p0", [](FbSceneMediator& r, Role&) { r.roleContainer()->setScaleX(0.5); }},
        {"its drawing grows into view", "p0",
         [](FbSceneMediator&, Role& p) {
             auto banner = rt::make<rt::Shape>();
             banner->graphics().beginFill(0xff0000);
             banner->graphics().drawRect(-450, -60, 400, 30);
             banner->graphics().endFill();
             p.addChild(banner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWithOwnRole();
        room->addOtherRole(player(0, STAGE_WIDTH + 200, 300));
        room->addOtherRole(player(1, 2600, 330));
        settle();
        auto shown = room->getRoleByIndex(c.player);
        ASSERT_TRUE(shown && shown->g_skin);
        room->component()->setScrollRect(rt::Rect{0, 0, STAGE_WIDTH, 480});
        frame();
        frame();  // decided once, kept
        ASSERT_TRUE(shown->culled());
        c.change(*room, *shown);
        frame();
        EXPECT_FALSE(shown->culled());
        EXPECT_FALSE(shown->dormant());
        const std::vector<uint32_t> withCulling = drawn(*stage);
        for (const auto& actor : room->roleContainer()->children()) actor->setCulled(false);
        EXPECT_EQ(withCulling, drawn(*stage)) << "the frame with every actor drawn";
        room->clear();
        room->roleContainer()->setScaleX(1);
    }
}

TEST_F(Culling, ACulledActorWalksAndAnimatesOnIntoView) {
    enterWithOwnRole();
    room->addOtherRole(player(5, 1500, 300));
    settle();
    auto walker = room->getRoleByIndex("p5");
    ASSERT_TRUE(walker && walker->g_skin);
    room->component()->setScrollRect(rt::Rect{0, 0, STAGE_WIDTH, 480});
    ASSERT_TRUE(walker->readyMove(600, 300));
    frame();
    ASSERT_TRUE(walker->culled());
    const double startX = walker->x();
    const int startFrame = walker->g_skin->currentFrame();
    bool stepped = false;
    for (int i = 0; i < 10; ++i) {
        frame();
        stepped = stepped || walker->g_skin->currentFrame() != startFrame;
    }
    EXPECT_TRUE(walker->culled());
    EXPECT_LT(walker->x(), startX) << "it walks while culled";
    EXPECT_TRUE(stepped) << "its run plays while culled";
    for (int i = 0; i < 300 && walker->state != 0; ++i) frame();
    EXPECT_EQ(walker->x(), 600);
    EXPECT_FALSE(walker->culled()) << "in view again, it is drawn";
}

TEST_F(Culling, FarActorsAreDormantAndComeIntoViewWithTheFrameAndPlaceOfAnActorSteppedAllAlong) {
    enterWithOwnRole();
    // Two players of the same skin at the same place far to the right; the
    // test keeps one of them awake, as if it were stepped every frame.
    room->addOtherRole(player(0, 2600, 300));
    room->addOtherRole(player(5, 2600, 300));
    room->addOtherRole(player(1, 1300, 260));  // culled, but within a screen of the camera
    settle();
    auto dormant = room->getRoleByIndex("p0"), awake = room->getRoleByIndex("p5"), near = room->getRoleByIndex("p1");
    ASSERT_TRUE(dormant && dormant->g_skin && awake && awake->g_skin && near && near->g_skin);
    ASSERT_EQ(dormant->g_skin->sheet(), awake->g_skin->sheet());
    room->component()->setScrollRect(rt::Rect{0, 0, STAGE_WIDTH, 480});
    const auto same = [&](const std::string& when) {
        EXPECT_EQ(dormant->x(), awake->x()) << when;
        EXPECT_EQ(dormant->y(), awake->y()) << when;
        EXPECT_EQ(dormant->g_skin->currentFrame(), awake->g_skin->currentFrame()) << when;
        EXPECT_EQ(dormant->g_skin->currentLabel(), awake->g_skin->currentLabel()) << when;
    };
    const auto keepAwake = [&] {
        awake->setDormant(false);
        EXPECT_FALSE(awake->g_skin->dormant());
    };
    frame();
    keepAwake();
    ASSERT_TRUE(dormant->dormant() && dormant->culled());
    EXPECT_TRUE(near->culled());
    EXPECT_FALSE(near->dormant()) << "within a screen: its bounds decide, so it is stepped";
    EXPECT_FALSE(dormant->g_skin->hasEventListener(rt::Event::ENTER_FRAME)) << "its clip is not stepped";
    // Standing, then walking into view on the same path.
    for (int i = 0; i < 10; ++i) {
        frame();
        keepAwake();
        same("standing, frame " + std::to_string(i));
    }
    ASSERT_TRUE(dormant->readyMove(600, 300));
    ASSERT_TRUE(awake->readyMove(600, 300));
    bool wasDormant = false;
    for (int i = 0; i < 400 && dormant->state != 0; ++i) {
        frame();
        keepAwake();
        wasDormant = wasDormant || dormant->dormant();
        same("walking, frame " + std::to_string(i));
        if (!dormant->culled()) {
            EXPECT_FALSE(dormant->dormant());
            // Shown: the same picture at the same place.
            EXPECT_EQ(dormant->g_skin->bitmap()->bitmapData(), awake->g_skin->bitmap()->bitmapData()) << i;
            EXPECT_EQ(dormant->g_skin->bitmap()->x(), awake->g_skin->bitmap()->x()) << i;
            EXPECT_TRUE(dormant->g_skin->hasEventListener(rt::Event::ENTER_FRAME)) << i;
        }
    }
    EXPECT_TRUE(wasDormant);
    EXPECT_EQ(dormant->x(), 600);
    EXPECT_FALSE(dormant->culled() || dormant->dormant());
    EXPECT_EQ(dormant->g_skin->bitmap()->bitmapData(), awake->g_skin->bitmap()->bitmapData());
    // A room that ends wakes its actors.
    room->component()->setScrollRect(rt::Rect{2000, 0, STAGE_WIDTH, 480});
    frame();
    ASSERT_TRUE(dormant->dormant());
    room->clear();
    EXPECT_FALSE(dormant->dormant());
}

}  // namespace
}  // namespace scenestest

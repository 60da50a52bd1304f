// Mounted figures: which mounts carry a rider, and the take-off of the
// strongest mounts (the screen shake of mount 9, the take-off notice of
// mounts 8 and 9) with the shake's one owner, the whole screen.
#include "ActorsFixture.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "VO/GeneralVO.h"
#include "tool/ShakeEffect.h"
#include "view/newScene/MountRole.h"

namespace actors {
namespace {

// The figures whose take-off was announced.
class TakeOffs : public rt::Mediator {
public:
    TakeOffs() : rt::Mediator("TakeOffs") {}
    std::vector<std::string> listNotificationInterests() const override { return {EventConst::SENCE_ROLE_MOVE_EFFECT}; }
    void handleNotification(const rt::Notification& n) override {
        if (const auto* role = n.body(EventConst::SENCE_ROLE_MOVE_EFFECT)) figures.push_back(*role);
    }
    std::vector<std::shared_ptr<Role>> figures;
};

class MountTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        ShakeEffect::reset();
        screen = rt::make<rt::Sprite>();
        screen->addChild(camera);
        GameConst::root = screen.get();
        takeOffs = std::make_shared<TakeOffs>();
        GameFacade::getInstance().registerMediator(takeOffs);
    }
    void TearDown() override {
        ShakeEffect::reset();
        GameConst::root = nullptr;
        ActorsTest::TearDown();
    }
    // A standing figure of skin 101 on mount n, with its mount and rider
    // sheets (the lead-ins one frame each).
    std::shared_ptr<Role> mounted(int n, double x = 400) {
        const std::string id = std::to_string(n);
        writeSheet(root + "lc_101", 4, "stand,1|run,3");
        writeSheet(root + "mount/" + id + "/ms_" + id, 8, "stand,1|run,3|readyrun,5|readyrun1,7", 0x606020);
        writeSheet(root + "mount/" + id + "/ms" + id + "_101", 8, "stand,1|run,3|readyrun,5|readyrun1,7", 0x2060a0);
        auto vo = std::make_shared<GeneralVO>();
        vo->setSkinId(101);
        vo->mountId = n;
        auto figure = place(x, 300, "lc_101", vo);
        settle();
        return figure;
    }
    bool shaking() const { return ShakeEffect::isShaking(screen.get()); }
    // Until the mount plays that label (at most 2 s).
    static void until(const MountRole& mount, const std::string& label) {
        for (int t = 0; t < 200 && mount.mountClip()->playingLabel() != label; ++t) rt::Runtime::get().advance(10);
    }

    std::shared_ptr<rt::Sprite> screen;
    std::shared_ptr<TakeOffs> takeOffs;
};

TEST_F(MountTest, RidersAndTakeOffsByMount) {
    struct Case {
        int mount;
        bool rider;
        bool shakesOnTakeOff;
        bool announces;
    };
    for (const Case c : {Case{1, true, false, false}, Case{2, true, false, false}, Case{8, false, false, true},
                         Case{9, false, true, true}, Case{10, true, false, false}, Case{12, true, false, false}}) {
        SCOPED_TRACE("mount " + std::to_string(c.mount));
        takeOffs->figures.clear();
        auto figure = mounted(c.mount);
        const auto& mount = figure->mountSkin();
        ASSERT_TRUE(mount && mount->mountClip());
        EXPECT_EQ(mount->riderClip() != nullptr, c.rider);
        EXPECT_EQ(MountRole::hasRider(mount->url()), c.rider);

        figure->run();  // the take-off: readyrun, readyrun1, then run
        EXPECT_EQ(mount->mountClip()->playingLabel(), "readyrun");
        EXPECT_EQ(shaking(), c.shakesOnTakeOff);
        EXPECT_TRUE(takeOffs->figures.empty());
        until(*mount, "readyrun1");
        EXPECT_FALSE(shaking()) << "every label start of a mount 9 stops the shake";
        ASSERT_EQ(takeOffs->figures.size(), c.announces ? 1u : 0u);
        if (c.announces) {
            EXPECT_EQ(takeOffs->figures[0], figure);
        }
        until(*mount, "run");
        EXPECT_EQ(mount->mountClip()->playingLabel(), "run");
        if (c.rider) {
            EXPECT_EQ(mount->riderClip()->currentFrame(), mount->mountClip()->currentFrame());
        }
        figure->removeSelf();
    }
}

TEST_F(MountTest, TheShakeIsOneForTheScreenAndAnyMountEndsIt) {
    auto robot = mounted(9);
    auto bike = mounted(2, 200);
    // Pausing a mount 9 in its take-off stops the shake; going on does not
    // start it again before the next "readyrun".
    robot->run();
    ASSERT_TRUE(shaking());
    robot->mountSkin()->setPaused(true);
    EXPECT_FALSE(shaking());
    robot->mountSkin()->setPaused(false);
    EXPECT_FALSE(shaking());
    // Pausing another mount leaves a running shake; removing any mount view
    // ends it, whoever started it.
    robot->stand();
    robot->run();
    ASSERT_TRUE(shaking());
    bike->mountSkin()->setPaused(true);
    EXPECT_TRUE(shaking());
    bike->removeSelf();
    EXPECT_FALSE(shaking());
    EXPECT_EQ(screen->x(), 0) << "the screen is back in its place";
    EXPECT_EQ(screen->y(), 0);
    // A removed mount view ignores its sheets and requests from then on.
    auto mount = robot->mountSkin();
    robot->removeSelf();
    EXPECT_FALSE(mount->mountClip());
    mount->playLabel(12, "run");
    mount->setUrl("ms_8", "ms8_101");
    settle();
    EXPECT_FALSE(mount->mountClip());
}

TEST_F(MountTest, ARequestMadeWhileTheSheetLoadsIsKeptOnlyWhenItLoops) {
    writeSheet(root + "mount/2/ms_2", 8, "stand,1|run,3|attack,5", 0x606020);
    // The request, and what plays once the sheet is in.
    for (const auto& [repeat, label, playing] : {std::tuple{-1, "run", "run"}, std::tuple{1, "attack", ""}}) {
        SCOPED_TRACE(repeat);
        BitmapClipCacher::instance().reset();
        auto mount = MountRole::create("ms_2", "ms2_101");
        mount->playLabel(12, label, repeat);
        settle();
        ASSERT_TRUE(mount->mountClip());
        EXPECT_EQ(mount->mountClip()->playingLabel(), playing);
        EXPECT_DOUBLE_EQ(mount->mountClip()->frameRate(), repeat == -1 ? 12 : 3);
        EXPECT_FALSE(mount->riderClip()) << "no rider sheet: the mount alone";
    }
}

}  // namespace
}  // namespace actors

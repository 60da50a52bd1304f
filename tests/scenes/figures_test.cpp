// The shipped scene figures: the city look of the commander on mount 1 (the
// jeep with the commander at its wheel), the followers' field looks.
#include "ScenesFixture.h"
#include "rt/core/Runtime.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/newScene/MountRole.h"

namespace scenestest {
namespace {

class Figures : public ScenesTest {
protected:
    static void settle() {
        auto& cacher = BitmapClipCacher::instance();
        for (int i = 0; i < 3000 && (cacher.busy() || cacher.queued() > 0); ++i) {
            rt::Runtime::get().pump();
            advance(20);
        }
    }
};

TEST_F(Figures, TheCommanderOnMountOneDrivesTheJeep) {
    auto self = generals->selfGeneral();
    self->mountId = 1;
    self->setSkinId(101);
    enterCity();
    settle();
    const auto& mount = city->myRole->mountSkin();
    ASSERT_TRUE(mount);
    ASSERT_TRUE(mount->mountClip());
    EXPECT_GT(mount->mountClip()->totalFrames(), 0) << "the jeep";
    ASSERT_TRUE(mount->riderClip()) << "the commander at the wheel";
    EXPECT_EQ(mount->riderClip()->totalFrames(), mount->mountClip()->totalFrames());
}

}  // namespace
}  // namespace scenestest

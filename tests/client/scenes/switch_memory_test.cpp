// A scene switch lets the scene it leaves go before it builds the next: on
// a headless screen that draws the city, the field's build begins (its
// picture reaches the field's view) only once the city's clip is gone and
// the renderer has let go of the rasters it kept of it.
#include <memory>

#include "GameLogic/GameConst/EventConst.h"
#include "ScenesFixture.h"
#include "rt/core/Event.h"
#include "rt/core/FreeMemory.h"
#include "rt/display/Bitmap.h"
#include "rt/platform/HeadlessPlatform.h"
#include "tool/SceneTool.h"

namespace scenestest {
namespace {

class SwitchMemory : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
        rt::Platform::install(&platform);
        platform.attachStage(stage);
    }
    void TearDown() override {
        platform.attachStage(nullptr);
        rt::Platform::install(nullptr);
        ScenesTest::TearDown();
    }
    size_t rasterBytes() { return platform.screen().renderer().stats().cacheBytes; }

    rt::HeadlessPlatform platform{800, 480};
};

const PacketBytes kGate4 = PacketBytes().i32(4).i32(2).i32(1).i32(1).i32(800).i32(2).i32(2).i32(1500);

TEST_F(SwitchMemory, TheFieldIsBuiltOnlyAfterTheCityAndItsRastersAreGone) {
    enterCity();
    // Drawn at one and a half times, as a phone's screen draws the design:
    // the renderer keeps the city's picture scaled.
    city->viewComponent()->setScaleX(1.5);
    city->viewComponent()->setScaleY(1.5);
    for (int i = 0; i < 3; ++i) platform.renderNow();
    // The scene clip is the first child of the camera, the picture in it.
    std::weak_ptr<rt::DisplayObject> oldClip;
    std::weak_ptr<rt::BitmapData> oldPicture;
    for (const auto& layer : city->viewComponent()->asContainer()->children()) {
        if (!layer->asContainer() || layer->asContainer()->numChildren() == 0) continue;
        auto clip = layer->asContainer()->getChildAt(0);
        if (!clip->asContainer()) continue;
        if (auto picture =
                std::dynamic_pointer_cast<rt::Bitmap>(clip->asContainer()->getChildByName(SceneTool::PICTURE))) {
            oldClip = clip;
            oldPicture = picture->bitmapData();
        }
    }
    ASSERT_FALSE(oldPicture.expired()) << "the city's picture is found in its camera";
    const size_t withCity = rasterBytes();
    ASSERT_GT(withCity, size_t(1) << 20) << "the city's picture is kept scaled";

    reply(513, kGate4);
    struct AtBuild {
        bool seen = false, clipGone = false, pictureGone = false;
        size_t rasters = 0;
        uint64_t releases = 0;
    } atBuild;
    const uint64_t releasesBefore = rt::freeMemoryReleases();
    rt::ListenerScope listening;
    listening.listen(*field->viewComponent(), rt::Event::ADDED, [&](rt::Event&) {
        if (atBuild.seen) return;
        atBuild.seen = true;
        atBuild.clipGone = oldClip.expired();
        atBuild.pictureGone = oldPicture.expired();
        atBuild.rasters = rasterBytes();
        atBuild.releases = rt::freeMemoryReleases() - releasesBefore;
    });
    rt::Facade::getInstance().send(EventConst::FIELD_INIT);
    settle();
    ASSERT_TRUE(atBuild.seen) << "the field's picture reached its view";
    EXPECT_TRUE(atBuild.clipGone);
    EXPECT_TRUE(atBuild.pictureGone);
    EXPECT_LE(atBuild.rasters + (size_t(1) << 20), withCity) << "the city's scaled picture is let go of first";
    EXPECT_EQ(atBuild.releases, 0u) << "the memory goes back after the build, not in the middle";
    EXPECT_GE(rt::freeMemoryReleases() - releasesBefore, 1u);
    EXPECT_TRUE(field->inScene());
    EXPECT_FALSE(city->inScene());
}

}  // namespace
}  // namespace scenestest

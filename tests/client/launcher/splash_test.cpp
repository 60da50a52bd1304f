// The splash: pictures on their background colours, each shown for its
// time from the moment it has loaded, the scale taken from the first, the
// callback when the colours are used up, a picture that cannot be loaded
// skipped, hide(), and the decoded copy of a picture kept between starts.
#include "LauncherFixture.h"
#include "android_tevo.h"
#include "rt/assets/PictureCache.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"

namespace launcher {
namespace {

class Splash : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        stage = rt::make<rt::Stage>(1280, 720);
    }
    std::string picture(const char* name, int w, int h, uint32_t argb) {
        rt::BitmapData data(w, h, true, argb);
        const std::string path = temp + "/" + name;
        EXPECT_TRUE(rt::writePng(path, data));
        return path;
    }
    // Pumps I/O and the timers due now, the clock standing still, until the
    // splash shows a picture of that width.
    bool loadedWidth(int width) {
        return testsupport::pumpUntil([&] {
            auto d = LogoTool::instance().bitmap()->bitmapData();
            if (d && d->width() == width) return true;
            rt::Runtime::get().advance(0);
            return false;
        });
    }
    std::shared_ptr<rt::Stage> stage;
    int callbacks = 0;
};

TEST_F(Splash, NoColourCallsBackAtOnceAndShowsNothing) {
    auto& splash = LogoTool::instance();
    splash.init({picture("a.png", 8, 8, 0xffff0000)}, 1000, [this] { ++callbacks; }, {});
    EXPECT_EQ(callbacks, 0) << "not before the stage";
    stage->addChild(splash.self());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(splash.bitmap()->bitmapData(), nullptr);
    EXPECT_EQ(splash.gameSize(), (rt::Point{1280, 720}));
}

TEST_F(Splash, EachPictureShowsForItsTimeAfterLoadingScaledLikeTheFirst) {
    auto& splash = LogoTool::instance();
    splash.init({picture("wide.png", 2560, 400, 0xff2040c0), picture("second.png", 1280, 720, 0xffc04020),
                 picture("third.png", 64, 64, 0xff00ff00)},
                1000, [this] { ++callbacks; }, {0x000000, 0x101010});
    stage->addChild(splash.self());
    ASSERT_TRUE(loadedWidth(2560));
    auto first = splash.bitmap()->bitmapData();
    EXPECT_DOUBLE_EQ(splash.bitmap()->scaleX(), 0.5) << "long side / picture width";
    EXPECT_DOUBLE_EQ(splash.bitmap()->x(), 0);
    EXPECT_DOUBLE_EQ(splash.bitmap()->y(), (720 - 200) / 2.0);
    rt::Runtime::get().advance(999);
    EXPECT_EQ(splash.bitmap()->bitmapData(), first) << "still the first";
    rt::Runtime::get().advance(1);
    ASSERT_TRUE(loadedWidth(1280));
    EXPECT_TRUE(first->disposed()) << "the first picture's pixels are freed";
    EXPECT_DOUBLE_EQ(splash.bitmap()->scaleX(), 0.5) << "kept from the first";
    EXPECT_DOUBLE_EQ(splash.bitmap()->x(), 320);
    EXPECT_EQ(callbacks, 0);
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(callbacks, 1) << "two colours: two pictures, the third path unused";
    EXPECT_TRUE(splash.done());
    rt::Runtime::get().advance(5000);
    EXPECT_EQ(callbacks, 1);
    // The last picture stays until hide().
    auto last = splash.bitmap()->bitmapData();
    EXPECT_EQ(last->width(), 1280);
    EXPECT_EQ(splash.parent(), stage.get());
    splash.hide();
    EXPECT_EQ(splash.parent(), nullptr);
    EXPECT_TRUE(last->disposed());
}

TEST_F(Splash, APictureThatCannotBeLoadedIsSkipped) {
    auto& splash = LogoTool::instance();
    splash.init({temp + "/missing.png", picture("b.png", 640, 360, 0xff808080)}, 1000, [this] { ++callbacks; }, {0, 0});
    stage->addChild(splash.self());
    ASSERT_TRUE(loadedWidth(640));
    EXPECT_EQ(trace.count("cannot be loaded; skipped"), 1u) << trace.text();
    EXPECT_DOUBLE_EQ(splash.bitmap()->scaleX(), 2);
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(callbacks, 1);
}

// The stage as drawn: the pixels a player sees.
std::vector<uint32_t> frameOf(rt::Stage& stage) {
    std::vector<uint32_t> pixels(size_t(1280) * 720);
    rt::RenderTarget target{pixels.data(), 1280, 720, 1280 * 4};
    rt::createCairoRenderer()->render(stage, target);
    return pixels;
}

// With a cache folder the shipped splash is decoded once: the first start
// writes its decoded copy, a later one shows the copy at once, with the
// same pixels on the screen as the picture decoded by its loader; a damaged
// copy is reported in one line and the picture shows all the same.
TEST_F(Splash, TheShippedSplashFromItsDecodedCopyShowsTheSamePixels) {
    const std::string picture = android_tevo::SPLASH_1;
    auto start = [&] {
        LogoTool::reset();
        stage = rt::make<rt::Stage>(1280, 720);
        auto& splash = LogoTool::instance();
        splash.init({picture}, 1000, [this] { ++callbacks; }, {0});
        stage->addChild(splash.self());
        return &splash;
    };
    start();
    ASSERT_TRUE(loadedWidth(1280));
    const auto loaded = frameOf(*stage);

    const std::string folder = temp + "/storage/decoded";
    rt::Settings::get().set(LogoTool::CACHE_SETTING, folder);
    const std::string copy = rt::PictureCache(folder).copyPath(rt::joinPath(kRes, picture));
    auto* splash = start();
    ASSERT_NE(splash->bitmap()->bitmapData(), nullptr) << "decoded at once";
    EXPECT_TRUE(rt::fileExists(copy));
    EXPECT_EQ(frameOf(*stage), loaded);
    splash = start();
    ASSERT_NE(splash->bitmap()->bitmapData(), nullptr) << "read from the copy at once";
    EXPECT_EQ(frameOf(*stage), loaded);

    auto bytes = rt::readFileBytes(copy);
    ASSERT_TRUE(bytes);
    (*bytes)[bytes->size() - 1] ^= 0xff;
    ASSERT_TRUE(rt::writeFileBytes(copy, *bytes));
    trace.clear();
    splash = start();
    ASSERT_NE(splash->bitmap()->bitmapData(), nullptr);
    EXPECT_EQ(frameOf(*stage), loaded);
    EXPECT_EQ(trace.count("is damaged"), 1u) << trace.text();
    EXPECT_EQ(trace.lines().size(), 1u) << trace.text();
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(callbacks, 1) << "the picture shows for its time from the copy too";
}

TEST_F(Splash, HideBeforeTheStartOnlyTakesItOff) {
    auto parent = rt::make<rt::Sprite>();
    auto& splash = LogoTool::instance();
    splash.init({picture("c.png", 8, 8, 0xff000000)}, 1000, [this] { ++callbacks; }, {0});
    parent->addChild(splash.self());
    splash.hide();
    EXPECT_EQ(splash.parent(), nullptr);
    EXPECT_FALSE(splash.started());
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace launcher

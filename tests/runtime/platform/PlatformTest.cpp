// The platform layer: key mapping, the application key and life-cycle
// events, service calls, the headless run and its screenshot, the overlay.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "demo/DemoScene.h"

#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/KeyMap.h"
#include "rt/platform/Platform.h"
#include "rt/platform/Screen.h"
#include "rt/platform/SdlPlatform.h"
#include "rt/platform/StatsOverlay.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

// Runtime::get() hands every test the same object, so it is reset before each test body. A test
// can then advance time or add timers without depending on what ran before it.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }
};

// A few boxes over a background, one of them to move.
std::shared_ptr<Shape> fillBoxes(Stage& stage) {
    auto bg = make<Shape>();
    bg->graphics().beginFill(0x204060);
    bg->graphics().drawRect(0, 0, 320, 200);
    stage.addChild(bg);
    std::shared_ptr<Shape> last;
    for (int i = 0; i < 3; ++i) {
        last = make<Shape>();
        last->graphics().beginFill(0xc08020 + uint32_t(i) * 0x202000);
        last->graphics().drawRect(0, 0, 40, 30);
        last->setPosition(20 + i * 90, 60.5);
        stage.addChild(last);
    }
    return last;
}

// The stage as a renderer of its own draws it.
std::vector<uint32_t> drawnAlone(const Stage& stage) {
    std::vector<uint32_t> px(size_t(stage.stageWidth()) * size_t(stage.stageHeight()));
    createCairoRenderer()->render(
        stage, RenderTarget{px.data(), int(stage.stageWidth()), int(stage.stageHeight()), int(stage.stageWidth()) * 4});
    return px;
}

// Copies row by row because the target's stride is given in bytes and may be larger than width *
// 4. The result is packed like that of drawnAlone(), so the two vectors can be compared directly.
std::vector<uint32_t> shownPixels(const Screen& screen) {
    const RenderTarget t = screen.target();
    std::vector<uint32_t> px(size_t(t.width) * size_t(t.height));
    for (int y = 0; y < t.height; ++y)
        std::memcpy(&px[size_t(y) * size_t(t.width)],
                    reinterpret_cast<const uint8_t*>(t.pixels) + size_t(y) * size_t(t.stride), size_t(t.width) * 4);
    return px;
}

}  // namespace

// Under SDL's dummy video driver (its software renderer) the window draws
// straight into its surface; asked to, it goes through a texture instead.
// Either way it shows the frame a renderer draws alone, hands over only
// what changed, and nothing when nothing did.
TEST_F(PlatformTest, WindowShowsWhatChangedOfItsFrames) {
    // Must come before the window is created, since SDL reads the variable when its video part
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const char* present : {"auto", "texture"}) {
        // The setting is changed only around create() and put back before the skip below, so
        // leaving early does not carry "texture" into a later test.
        Settings::get().set("platform.present", present);
        auto window = SdlPlatform::create(320, 200, "test");
        Settings::get().set("platform.present", "auto");
        if (!window) GTEST_SKIP() << "no window under the dummy video driver";
        EXPECT_EQ(window->drawsIntoWindowSurface(), std::string(present) == "auto") << present;
        auto moving = fillBoxes(*window->stage());
        window->showFrame();
        // Nothing was shown before the first frame, so the whole window counts as changed.
        EXPECT_EQ(window->screen().changed(), (std::vector<DamageRect>{{0, 0, 320, 200}})) << present;
        EXPECT_TRUE(shownPixels(window->screen()) == drawnAlone(*window->stage())) << present;

        // A second frame with nothing touched: the list of changes is empty and the renderer
        // reports the frame as unchanged.
        window->showFrame();
        EXPECT_TRUE(window->screen().changed().empty()) << present;
        EXPECT_TRUE(window->screen().renderer().stats().unchanged) << present;

        // The 40 by 30 box moves 7 pixels left, so its old and new places together cover about 47
        // by 31 pixels, some 1,460. The limit checked below is a quarter of the window, 16,000
        // pixels, which leaves room for margins but not for a full redraw.
        moving->setX(moving->x() - 7);
        window->showFrame();
        size_t area = 0;
        for (const DamageRect& r : window->screen().changed()) area += size_t(r.w) * size_t(r.h);
        EXPECT_GT(area, 0u) << present;
        EXPECT_LT(area * 4, size_t(320) * 200) << present;
        // Compares the whole window, not just the changed part: pixels outside the damage must
        // still be right from the frames before.
        EXPECT_TRUE(shownPixels(window->screen()) == drawnAlone(*window->stage())) << present;
    }
}

TEST_F(PlatformTest, HeadlessRunCanDrawEveryFrame) {
    HeadlessPlatform p(320, 200);
    auto moving = fillBoxes(*p.stage());
    // Moves the box one pixel down on each frame, so the two runs of four frames end with it at y
    // = 68.5 and a picture left from an earlier frame would not match.
    p.stage()->addEventListener(Event::ENTER_FRAME, [&](Event&) { moving->setY(moving->y() + 1); });
    // Taken before any run, as the picture that a run without drawFrames must leave untouched.
    const std::vector<uint32_t> blank = shownPixels(p.screen());
    RunOptions o;
    o.frames = 4;
    EXPECT_EQ(p.run(o), 0);
    EXPECT_TRUE(shownPixels(p.screen()) == blank) << "without the option only screenshots are drawn";
    o.drawFrames = true;
    EXPECT_EQ(p.run(o), 0);
    EXPECT_TRUE(shownPixels(p.screen()) == drawnAlone(*p.stage())) << "the last frame, drawn";
}

TEST_F(PlatformTest, DesktopKeysMapToThePhoneCodes) {
    struct Case {
        int32_t key;
        bool textFocus, alt;
        uint32_t code;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, false, false, 27},
        {SDLK_RETURN, false, false, 13},
        {SDLK_KP_ENTER, false, false, 13},
        {SDLK_LEFT, false, false, 37},
        {SDLK_UP, false, false, 38},
        {SDLK_RIGHT, false, false, 39},
        {SDLK_DOWN, false, false, 40},
        {SDLK_m, false, false, 77},
        {SDLK_a, false, false, 65},
        {SDLK_0, false, false, 48},
        {SDLK_F1, false, false, 112},
        {SDLK_AC_BACK, false, false, Platform::KEY_BACK},
        {SDLK_BACKSPACE, false, false, Platform::KEY_BACK},
        {SDLK_BACKSPACE, true, false, 8},  // typing: Backspace deletes
        {SDLK_LEFT, false, true, Platform::KEY_BACK},
        {SDLK_MENU, false, false, Platform::KEY_MENU},
        {SDLK_F10, false, false, Platform::KEY_MENU},
        {SDLK_DELETE, true, false, 46},
        {SDLK_CAPSLOCK, false, false, 20},
    };
    // The flags decide between meanings of one key: Backspace is Back until a text field has the
    // focus, then 8, and Left is 37 until Alt is held, then Back. Letters give the code of the
    // capital, so SDLK_m (109) becomes 77.
    for (const auto& c : cases) EXPECT_EQ(keyCodeFor(c.key, c.textFocus, c.alt), c.code) << "SDL key " << c.key;
    // The table above compares with these same constants and would pass if they changed, so their
    // values are pinned here as numbers.
    EXPECT_EQ(Platform::KEY_BACK, 16777238u);
    EXPECT_EQ(Platform::KEY_MENU, 16777237u);
    EXPECT_EQ(charCodeFor(SDLK_m, false), uint32_t('m'));
    EXPECT_EQ(charCodeFor(SDLK_m, true), uint32_t('M'));
    // The second argument is Shift: it turns 1 into an exclamation mark as well as making letters
    // capital. A key that types nothing, such as an arrow, gives 0.
    EXPECT_EQ(charCodeFor(SDLK_1, true), uint32_t('!'));
    EXPECT_EQ(charCodeFor(SDLK_LEFT, false), 0u);
}

TEST_F(PlatformTest, BackLeavesUnlessPrevented) {
    HeadlessPlatform p(320, 200);
    std::vector<uint32_t> seen;
    p.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto* k = e.as<KeyboardEvent>();
        seen.push_back(k->keyCode);
        // A prevented key makes deliverKeyDown() return false, and no exit is requested.
        if (k->keyCode == Platform::KEY_BACK || k->keyCode == Platform::KEY_MENU || k->keyCode == 27)
            e.preventDefault();
    });
    EXPECT_FALSE(p.deliverKeyDown(Platform::KEY_BACK));
    EXPECT_FALSE(p.exitRequested());
    // Takes the application's listener away so that the stage's alone decides next. This is also
    // why seen ends with one code although Back is delivered three times.
    p.removeEventListeners(KeyboardEvent::KEY_DOWN);
    // The stage can prevent it too.
    auto id = p.stage()->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    EXPECT_FALSE(p.deliverKeyDown(Platform::KEY_BACK));
    EXPECT_FALSE(p.exitRequested());
    p.stage()->removeEventListener(id);
    // No listener is left to prevent it, so the default action runs: exitApplication with code 0,
    // recorded as the last call.
    EXPECT_TRUE(p.deliverKeyDown(Platform::KEY_BACK));
    EXPECT_TRUE(p.exitRequested());
    EXPECT_EQ(p.calls().back(), (RecordingPlatform::Call{"exitApplication", "0"}));
    EXPECT_EQ(seen, (std::vector<uint32_t>{Platform::KEY_BACK}));
}

TEST_F(PlatformTest, KeysReachTheFocusThenTheStageAndTheApplication) {
    HeadlessPlatform p(320, 200);
    auto field = make<TextField>();
    field->setType("input");
    p.stage()->addChild(field);
    std::vector<std::string> order;
    field->addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { order.push_back("field"); });
    p.stage()->addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { order.push_back("stage"); });
    p.addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { order.push_back("application"); });
    // Without a focus the key goes to the stage and then the application. The second delivery,
    // after setFocus(), starts at the field, which gives five entries in all.
    p.deliverKeyUp(27);
    p.stage()->setFocus(field.get());
    p.deliverKeyUp(27);
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "application", "field", "stage", "application"}));
    // Typed text goes to the focused input field.
    EXPECT_TRUE(p.deliverTextInput("ok"));
    EXPECT_EQ(field->text(), "ok");
    p.stage()->setFocus(nullptr);
    // With no field focused there is nobody to take the text, and the call reports that by
    // returning false.
    EXPECT_FALSE(p.deliverTextInput("x"));
}

TEST_F(PlatformTest, ActivationEventsOnApplicationAndStage) {
    HeadlessPlatform p(320, 200);
    std::vector<std::string> got;
    p.addEventListener(Event::DEACTIVATE, [&](Event&) { got.push_back("app off"); });
    p.addEventListener(Event::ACTIVATE, [&](Event&) { got.push_back("app on"); });
    p.stage()->addEventListener(Event::DEACTIVATE, [&](Event&) { got.push_back("stage off"); });
    p.stage()->addEventListener(Event::ACTIVATE, [&](Event&) { got.push_back("stage on"); });
    p.setActive(true);  // already active: nothing
    p.setActive(false);
    p.setActive(false);
    p.setActive(true);
    // Four calls give only two changes of state. Each change tells the application first and then
    // the stage.
    EXPECT_EQ(got, (std::vector<std::string>{"app off", "stage off", "app on", "stage on"}));
}

TEST_F(PlatformTest, ATappedWebLinkOpensThroughThePlatformShowingTheStage) {
    HeadlessPlatform p(320, 200);
    auto tf = make<TextField>();
    tf->setAutoSize("left");
    tf->setHtmlText("<a href='https://example.com/forum'>forum</a>");
    // Goes through the field's own stage rather than the platform's, so the same tap works after
    // the field has moved to another stage. The point (4, 4) lies inside the link's text.
    auto tap = [&] {
        Point g = tf->localToGlobal({4, 4});
        tf->stage()->pointerDown(g.x, g.y);
        tf->stage()->pointerUp(g.x, g.y);
    };
    p.stage()->addChild(tf);
    tap();
    EXPECT_EQ(p.calls(), (std::vector<RecordingPlatform::Call>{{"openURL", "https://example.com/forum"}}));

    // A stage that no platform shows has nobody to open it.
    auto alone = make<Stage>(320, 200);
    // Moves the field off the platform's stage. The calls are cleared next, so that the empty list
    // below speaks for the second tap alone.
    alone->addChild(tf);
    p.clearCalls();
    tap();
    EXPECT_TRUE(p.calls().empty());
}

TEST_F(PlatformTest, ServicesAreRecordedAndUnsafeAddressesRefused) {
    HeadlessPlatform p(320, 200);
    // The platform is installed by address and p is a local, so it has to be uninstalled before
    // the test returns. After install(nullptr), get() still yields a platform, but no longer this
    // one.
    Platform::install(&p);
    Platform::get().keepAwake(true);
    EXPECT_TRUE(Platform::get().keepingAwake());
    EXPECT_TRUE(Platform::get().openURL("https://example.com/forum"));
    // Refused in turn: a script scheme, a file scheme, a web address without a host, and one
    // holding a line break.
    EXPECT_FALSE(Platform::get().openURL("javascript:alert(1)"));
    EXPECT_FALSE(Platform::get().openURL("file:///etc/passwd"));
    EXPECT_FALSE(Platform::get().openURL("http:///nohost"));
    EXPECT_FALSE(Platform::get().openURL("https://a.com/\nrm"));
    Platform::get().showSystemCursor(false);
    EXPECT_FALSE(Platform::get().systemCursorVisible());
    EXPECT_TRUE(Platform::get().isHeadless());
    // Stops the test here if calls are missing, since the next lines index the list.
    ASSERT_GE(p.calls().size(), 2u);
    EXPECT_EQ(p.calls()[0], (RecordingPlatform::Call{"keepAwake", "true"}));
    EXPECT_EQ(p.calls()[1], (RecordingPlatform::Call{"openURL", "https://example.com/forum"}));
    Platform::install(nullptr);
    EXPECT_NE(&Platform::get(), &p);
}

TEST_F(PlatformTest, ScreenSizes) {
    int w = 0, h = 0;
    EXPECT_TRUE(parseScreenSize("1280x720", w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_TRUE(parseScreenSize("854X480", w, h));
    EXPECT_EQ(w, 854);
    // Most of these are malformed, but "10x10" is well formed and still refused: a size can also
    // be too small.
    for (const char* bad : {"", "1280", "1280x", "x720", "1280x720x", "10x10", "-5x100", "1280*720"})
        EXPECT_FALSE(parseScreenSize(bad, w, h)) << bad;
}

TEST_F(PlatformTest, HeadlessRunWritesTheFrameAsPng) {
    std::string path = std::string(GAME_BINARY_DIR) + "/platform-demo.png";
    // Removes the picture of an earlier run, so that readPng() below can only succeed on a file
    // written by this one.
    std::filesystem::remove(path);
    HeadlessPlatform p(854, 480);
    auto root = demo::addDemoScene(*p.stage());
    int frames = 0;
    root->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    RunOptions o;
    o.frames = 10;
    o.screenshot = path;
    EXPECT_EQ(p.run(o), 0);
    EXPECT_EQ(frames, 10);
    auto png = readPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 854);
    EXPECT_EQ(png->height(), 480);
    // Not a blank frame: the sky is blue at the top.
    uint32_t sky = png->getPixel32(427, 200);
    // Pixels are 0xAARRGGBB: blue is the low byte and red is bits 16 to 23.
    EXPECT_GT(sky & 0xff, (sky >> 16) & 0xff);

    // A tap on the grey button greys the scene.
    auto hud = std::static_pointer_cast<Sprite>(root->getChildByName("hud"));
    auto scene = root->getChildByName("scene");
    ASSERT_TRUE(hud && scene);
    // Found by position, so this depends on the order in which the demo scene fills its hud.
    auto greyBtn = hud->getChildAt(2);
    Rect b = greyBtn->getBounds(nullptr);
    p.stage()->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    p.stage()->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(scene->filters().size(), 1u);
    // The run is over, so the filter set by the tap reaches the screen's pixels only through this
    // extra drawing.
    p.renderNow();
    // The same point as the sky above, column 427 of row 200 in rows 854 wide. Screen pixels are
    // premultiplied, so the colour is converted back before its channels are compared.
    const uint32_t px = BitmapData::unpremultiply(p.screen().pixels()[200 * 854 + 427]);
    EXPECT_EQ((px >> 16) & 0xff, px & 0xff);  // grey: red equals blue

    // Exit stops a run without a frame count.
    rt::setTimeout([&] { p.exitApplication(3); }, 100);
    RunOptions forever;
    forever.frames = 100000;
    EXPECT_EQ(p.run(forever), 3);
}

TEST_F(PlatformTest, OverlayShowsFrameRateMemoryAndTheRasterCache) {
    FrameStats::get().reset();
    // Counts to 30 inclusive: 31 frames mark 30 gaps of 33.3 ms, exactly one second.
    for (int i = 0; i <= 30; ++i) FrameStats::get().frame(i * 1000.0 / 30, 2.5);
    EXPECT_NEAR(FrameStats::get().fps(), 30, 0.5);
    EXPECT_NEAR(FrameStats::get().frameMs(), 2.5, 0.01);
    EXPECT_GT(residentMemoryBytes(), 1u << 20);
    RenderStats drawn;
    // 3 << 20 bytes must read "3.0 MB" below, so the overlay counts a megabyte as 1,048,576 bytes.
    drawn.cacheBytes = 3u << 20;
    drawn.cacheHits = 42;
    drawn.rastersRebuilt = 2;
    FrameStats::get().rendered(drawn);
    auto stage = make<Stage>(320, 200);
    auto overlay = make<StatsOverlay>();
    stage->addChild(overlay);
    EXPECT_FALSE(overlay->mouseEnabled());
    // The overlay's text is checked only after time has passed, and the figures are handed over
    // before that, so that the refresh finds them.
    Runtime::get().advance(1000);
    EXPECT_NE(overlay->text().find("FPS 30.0"), std::string::npos) << overlay->text();
    EXPECT_NE(overlay->text().find("2.50 ms"), std::string::npos);
    EXPECT_NE(overlay->text().find("MB"), std::string::npos);
    EXPECT_NE(overlay->text().find("cache 3.0 MB\nhits 42 rebuilt 2"), std::string::npos) << overlay->text();
    // The point lies where the overlay is shown, yet the stage itself is hit, because the overlay
    // has the mouse disabled.
    EXPECT_EQ(stage->hitTarget(10, 10), stage.get());  // takes no taps
}

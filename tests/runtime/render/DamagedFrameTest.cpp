// Frames drawn with renderUpdate into the pixels of the frame before, where
// only the operations that meet the changed area are drawn, clipped to it:
// every byte of every frame must be what render() draws into fresh pixels,
// and presenting the changed areas alone must give the frame. The scenes
// are the pictures the game's roads show: the city walking under the
// shipped HUD, a fight playing, a board opening over the city with a moving
// glow, a list scrolled in its panel, a dialog over a board over the city.
// Each frame is also drawn by a renderer that leaves nothing out under a
// later opaque window: the same bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Filters.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/FrameDamage.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

constexpr int W = 1280, H = 720;

// Noise over a base colour: opaque, or an ellipse on transparent.
std::shared_ptr<BitmapData> noise(int w, int h, bool opaque, uint32_t seed, uint32_t base = 0x202020) {
    auto b = std::make_shared<BitmapData>(w, h, !opaque, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            const uint32_t a = opaque || dx * dx + dy * dy < 1 ? 255 : 0;
            b->setPixel32(x, y, a << 24 | (seed >> 8 & 0x3f3f3f) | base);
        }
    return b;
}

std::shared_ptr<MovieClip> animation(int frames, int w, int h, uint32_t seed) {
    auto mc = make<MovieClip>();
    std::vector<Frame> timeline;
    for (int f = 0; f < frames; ++f) {
        auto data = noise(w, h, false, seed * 131 + uint32_t(f), 0x204000u + uint32_t(f) * 0x100810u);
        data->setCacheHint(BitmapData::CacheHint::AnimationFrame);
        Frame fr;
        fr.placements.push_back(FramePlacement(make<Bitmap>(data, true)));
        timeline.push_back(std::move(fr));
    }
    mc->setFrames(std::move(timeline));
    return mc;
}

std::shared_ptr<TextField> label(const std::string& s, double size, bool outline, uint32_t colour = 0xffffff) {
    auto t = make<TextField>();
    t->setDefaultTextFormat(TextFormat("宋体", size, colour));
    t->setAutoSize("left");
    t->setText(s);
    if (outline) t->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    return t;
}

std::shared_ptr<Shape> panel(double w, double h, uint32_t fill, double alpha, bool line) {
    auto s = make<Shape>();
    if (line) s->graphics().lineStyle(1, 0xd0a040);
    s->graphics().beginFill(fill, alpha);
    s->graphics().drawRoundRect(0, 0, w, h, 10);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Shape> rect(double w, double h, uint32_t fill, double alpha) {
    auto s = make<Shape>();
    s->graphics().beginFill(fill, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// The main screen's HUD of the shipped skins over the scene.
void hud(Sprite& root) {
    static const bool loaded = [] {
        installSkinAssets();
        auto lib = SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
        if (lib) registerSkinLibrary("mainUISwf", lib);
        return lib != nullptr;
    }();
    ASSERT_TRUE(loaded) << "the shipped HUD skin";
    auto skin = createSkin("mainUISwf", "MainUISkin");
    ASSERT_TRUE(skin);
    if (auto* parts = dynamic_cast<DisplayObjectContainer*>(skin.get()))
        for (const char* name : {"top", "otherInfo"})
            if (auto part = parts->getChildByName(name)) part->setVisible(false);
    root.addChild(skin);
}

// The city: a camera 853 units wide at 1.5 (1279.5 pixels) over a map
// larger than the screen, animated buildings, walkers (half of them
// mirrored) with outlined names, a health bar across the frame's left
// edge, the HUD over it all.
struct City {
    std::shared_ptr<Sprite> root = make<Sprite>(), camera = make<Sprite>();
    std::vector<std::shared_ptr<MovieClip>> buildings;
    std::vector<std::shared_ptr<Sprite>> walkers;
    std::shared_ptr<TextField> gold = label("12345", 14, false, 0xffe060);
    explicit City(bool withHud = true) {
        root->setScale(1.5);
        camera->setScrollRect(Rect{100, 0, 853, 480});
        root->addChild(camera);
        camera->addChild(make<Bitmap>(noise(1800, 480, true, 9, 0x305020), true));
        for (int i = 0; i < 12; ++i) {
            auto b = animation(6, 160, 160, uint32_t(1000 + i));
            b->setPosition(double(i % 6) * 290 - 30, double(i / 6) * 200 + 20);
            b->gotoAndPlay(1 + i % 6);
            camera->addChild(b);
            buildings.push_back(b);
        }
        for (int i = 0; i < 8; ++i) {
            auto w = make<Sprite>();
            auto body = w->addChild(make<Bitmap>(noise(40, 60, false, uint32_t(50 + i)), true));
            body->setPosition(-20, -60);
            if (i % 2) w->setScaleX(-1);
            auto name = w->addChild(label("行人" + std::to_string(i), 12, true));
            name->setPosition(-20, -78);
            w->setPosition(180 + i * 90.3, 200 + (i % 3) * 70.7);
            camera->addChild(w);
            walkers.push_back(w);
        }
        auto bar = panel(120, 14, 0x202020, 0.85, true);
        bar->setPosition(-30, 300);
        root->addChild(bar);
        if (withHud) hud(*root);
        root->addChild(gold)->setPosition(700, 8);
    }
    void step(int frame) {
        for (auto& b : buildings) b->advancePlayhead();
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->setPosition(walkers[i]->x() + (i % 2 ? -1.3 : 0.9), walkers[i]->y() + 0.35 * double(i % 3));
        if (frame % 5 == 4) camera->setScrollRect(Rect{100 + frame * 2.5, 0, 853, 480});
        if (frame % 7 == 3) gold->setText(std::to_string(12345 + frame * 17));
    }
};

// A fight: animated units (one side mirrored) and effects at an alpha,
// damage numbers rising and changing, health bars' rounded panels (one
// across the left edge), a unit turning.
struct Fight {
    std::shared_ptr<Sprite> root = make<Sprite>();
    std::vector<std::shared_ptr<MovieClip>> clips;
    std::vector<std::shared_ptr<TextField>> numbers;
    std::shared_ptr<Bitmap> turning = make<Bitmap>(noise(50, 50, false, 77), true);
    Fight() {
        root->setScale(1.5);
        root->addChild(make<Bitmap>(noise(853, 480, true, 5), true));
        for (int i = 0; i < 10; ++i) {
            auto unit = animation(8, 100, 100, uint32_t(i + 1));
            unit->setPosition(60 + (i % 5) * 150 + (i / 5) * 40, 80 + (i / 5) * 150);
            if (i >= 5) unit->setScaleX(-1);
            root->addChild(unit);
            clips.push_back(unit);
            auto bar = panel(80, 10, 0x303030, 0.85, true);
            bar->setPosition(unit->x() - (i == 0 ? 110 : 10), unit->y() - 14);
            root->addChild(bar);
        }
        for (int i = 0; i < 6; ++i) {
            auto fx = animation(5, 70, 70, uint32_t(100 + i));
            fx->setPosition(90 + i * 120, 150 + (i % 2) * 120);
            fx->setAlpha(0.8);
            root->addChild(fx);
            clips.push_back(fx);
        }
        turning->setPosition(400, 380);
        root->addChild(turning);
        for (int i = 0; i < 10; ++i) {
            numbers.push_back(label("-1234", 18, true));
            root->addChild(numbers.back());
        }
    }
    void step(int frame) {
        for (auto& c : clips) c->advancePlayhead();
        turning->setRotation(frame * 13.0);
        for (size_t i = 0; i < numbers.size(); ++i) {
            const int age = (frame + int(i) * 3) % 12;
            numbers[i]->setText("-" + std::to_string((frame / 12 * 37 + int(i) * 101 + age * 7) % 9000 + 100));
            numbers[i]->setPosition(70 + double(i % 5) * 150, 60 + double(i / 5) * 150 - age * 1.5);
        }
    }
};

// A board over the city: a veil over the whole stage, the board's window,
// pictures and texts on it, and a button whose glow pulses.
struct Board {
    std::shared_ptr<Sprite> layer = make<Sprite>(), window = make<Sprite>(), button = make<Sprite>();
    std::shared_ptr<GlowFilter> glow = std::make_shared<GlowFilter>(0xffff00, 0.8, 6, 6, 2);
    std::shared_ptr<TextField> count = label("3 / 10", 14, false);
    Board() {
        layer->addChild(rect(853, 480, 0x000000, 0.5));
        window->addChild(panel(500, 340, 0x1c2024, 1, true));
        for (int i = 0; i < 6; ++i)
            window->addChild(make<Bitmap>(noise(48, 48, false, uint32_t(300 + i)), true))
                ->setPosition(30 + i * 70.5, 60.25);
        window->addChild(label("天赋", 20, true))->setPosition(220, 12);
        window->addChild(count)->setPosition(40, 140);
        button->addChild(panel(90, 32, 0x405060, 1, false));
        button->addChild(label("升级", 14, false))->setPosition(30, 6);
        button->setFilters({glow});
        window->addChild(button)->setPosition(205, 280);
        window->setPosition(176.5, 70);
        layer->addChild(window);
    }
    void step(int frame) {
        glow->blurX = glow->blurY = 4 + frame % 6;
        glow->strength = 1.5 + 0.25 * (frame % 4);
        if (frame % 9 == 8) count->setText(std::to_string(frame / 9 + 3) + " / 10");
    }
};

// A list of rows in a scrolled panel under a rounded mask, beside a spinner
// and a picture masked by another picture's coverage; a sprite crossing the
// edges of shapes that cairo draws every frame (a picture's fill, a turned
// ellipse with a hairline).
struct List {
    std::shared_ptr<Sprite> root = make<Sprite>(), rows = make<Sprite>(), spinner = make<Sprite>(),
                            masked = make<Sprite>();
    std::shared_ptr<Bitmap> crossing = make<Bitmap>(noise(30, 30, false, 41), true);
    std::shared_ptr<Shape> frameMask = panel(300, 300, 0, 1, false);
    std::shared_ptr<Bitmap> maskPicture = make<Bitmap>(noise(80, 80, false, 21));
    List() {
        root->setScale(1.5);
        root->addChild(make<Bitmap>(noise(853, 480, true, 3, 0x402030), true));
        for (int i = 0; i < 120; ++i) {
            auto row = make<Sprite>();
            row->addChild(panel(280, 40, i % 2 ? 0x283038 : 0x303840, 0.9, i % 3 == 0));
            row->addChild(make<Bitmap>(noise(32, 32, false, uint32_t(400 + i)), true))->setPosition(6, 4);
            row->addChild(label("第" + std::to_string(i) + "名 玩家", 13, i % 4 == 0))->setPosition(46, 10);
            row->setY(i * 44.0);
            rows->addChild(row);
        }
        rows->setPosition(40.5, 60);
        rows->setScrollRect(Rect{0, 0, 290, 300});
        root->addChild(rows);
        frameMask->setPosition(40.5, 60);
        root->addChild(frameMask);
        rows->setMask(frameMask);
        spinner->addChild(make<Bitmap>(noise(40, 40, false, 31), true))->setPosition(-20, -20);
        spinner->setPosition(600, 200);
        root->addChild(spinner);
        masked->addChild(rect(120, 120, 0xc02020, 1));
        masked->setPosition(420, 300);
        maskPicture->setPosition(440, 320);
        root->addChild(maskPicture);
        masked->setMask(maskPicture);
        root->addChild(masked);
        auto filled = make<Shape>();
        filled->graphics().beginBitmapFill(noise(16, 16, true, 51));
        filled->graphics().drawEllipse(0, 0, 150, 90);
        filled->graphics().endFill();
        filled->setPosition(600.3, 280.6);
        root->addChild(filled);
        auto ring = make<Shape>();
        ring->graphics().lineStyle(0, 0xffffff);
        ring->graphics().beginFill(0x4080c0, 0.6);
        ring->graphics().drawEllipse(0, 0, 120, 70);
        ring->graphics().endFill();
        ring->setPosition(660, 60);
        ring->setRotation(17);
        root->addChild(ring);
        root->addChild(crossing);
    }
    void step(int frame) {
        crossing->setPosition(560 + frame * 9.5, 250 + frame * 6.25);
        rows->setScrollRect(Rect{0, frame * 7.3, 290, 300});
        spinner->setRotation(frame * 20.0);
        if (frame % 4 == 0) maskPicture->setX(440 + frame * 0.5);
    }
};

// A dialog over a board over the city: the board's plate over the stage
// (the city walks under it), a veil over all, and the dialog's window, an
// opaque picture, with a glowing button. On the board a
// shape crosses the window's left edge, a turning ring its bottom edge and
// a picture its top right corner, one figure moves wholly under the window
// and one across its right edge.
// The veil and the dialog are the layer's, or the board's own.
struct Dialog {
    std::shared_ptr<Sprite> layer = make<Sprite>(), board = make<Sprite>(), dialog = make<Sprite>(),
                            button = make<Sprite>();
    std::shared_ptr<Shape> veil = rect(853, 480, 0x000000, 0.5), ring = make<Shape>();
    std::shared_ptr<Bitmap> under = make<Bitmap>(noise(40, 40, false, 72), true),
                            half = make<Bitmap>(noise(50, 40, false, 73), true);
    std::shared_ptr<GlowFilter> glow = std::make_shared<GlowFilter>(0x40ff40, 0.8, 5, 5, 2);
    static constexpr double kX = 226.5, kY = 110.25;  // the window's corner on the stage (400 x 260)
    explicit Dialog(bool inBoard) {
        board->addChild(make<Bitmap>(noise(853, 480, true, 70), true));
        auto crest = panel(160, 90, 0x806020, 0.9, true);
        crest->setPosition(150.5, 150.25);
        board->addChild(crest);
        board->addChild(make<Bitmap>(noise(120, 60, false, 74), true))->setPosition(560, 80);
        ring->graphics().lineStyle(0, 0xffffff);
        ring->graphics().beginFill(0x4080c0, 0.6);
        ring->graphics().drawEllipse(0, 0, 120, 70);
        ring->graphics().endFill();
        ring->setPosition(380.3, 330.6);
        board->addChild(ring);
        board->addChild(under)->setPosition(300, 200);
        board->addChild(half)->setPosition(600, 300);
        dialog->addChild(make<Bitmap>(noise(400, 260, true, 71), true));
        dialog->addChild(label("复活", 20, true))->setPosition(170, 14);
        button->addChild(panel(90, 32, 0x405060, 1, false));
        button->addChild(label("确定", 14, false))->setPosition(30, 6);
        button->setFilters({glow});
        dialog->addChild(button)->setPosition(155, 200);
        dialog->setPosition(kX, kY);
        layer->addChild(board);
        Sprite& over = inBoard ? *board : *layer;
        over.addChild(veil);
        over.addChild(dialog);
    }
    void pulse(int frame) { glow->blurX = glow->blurY = 3 + frame % 5; }
};

// A renderer that leaves nothing out under later windows.
std::unique_ptr<Renderer> unoccluded() {
    Settings::get().set("render.occludeCovered", "false");
    auto r = createCairoRenderer();
    Settings::get().set("render.occludeCovered", "true");  // an empty value would read as off
    return r;
}

// How many pixels two frames differ in, and where the first is.
size_t differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, size_t& first) {
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && differ++ == 0) first = i;
    return differ;
}

class DamagedFrame : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }

    std::unique_ptr<Renderer> updating = createCairoRenderer(), everything = createCairoRenderer(), open = unoccluded();
    std::vector<uint32_t> kept = std::vector<uint32_t>(size_t(W) * H, 0x5a5a5a5au), shown = kept, fresh = kept,
                          bare = kept;
    int partial = 0, whole = 0;  // frames drawn only in part, and all over
    size_t lastArea = 0;         // the pixels the last frame reported changed
    int occluded = 0;            // the most objects and operations a frame left out under a window

    // One frame each way: every byte the same, the changed areas all that
    // presenting needs.
    void frame(const DisplayObject& root, const std::string& what) {
        std::vector<DamageRect> changed;
        updating->renderUpdate(root, RenderTarget{kept.data(), W, H, W * 4}, changed, 0xff102030);
        std::fill(fresh.begin(), fresh.end(), 0xa5a5a5a5u);
        everything->render(root, RenderTarget{fresh.data(), W, H, W * 4}, 0xff102030);
        size_t area = 0;
        for (const DamageRect& r : changed) {
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= W && r.y + r.h <= H) << what;
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(&shown[size_t(y) * W + size_t(r.x)], &kept[size_t(y) * W + size_t(r.x)], size_t(r.w) * 4);
            area += size_t(r.w) * size_t(r.h);
        }
        lastArea = area;
        if (area > 0 && area < size_t(W) * H) ++partial;
        if (area == size_t(W) * H) ++whole;
        occluded = std::max(occluded, updating->stats().occluded);
        size_t first = 0;
        const size_t differ = differing(kept, fresh, first);
        EXPECT_EQ(differ, 0u) << what << ": " << differ << " pixels differ from a whole drawing, the first at "
                              << first % W << "," << first / W << std::hex << ": " << kept[first] << " for "
                              << fresh[first];
        EXPECT_TRUE(shown == kept) << what << ": the changed areas miss a change";
        std::fill(bare.begin(), bare.end(), 0xa5a5a5a5u);
        open->render(root, RenderTarget{bare.data(), W, H, W * 4}, 0xff102030);
        const size_t differOpen = differing(bare, fresh, first);
        EXPECT_EQ(differOpen, 0u) << what << ": " << differOpen
                                  << " pixels differ from a drawing that leaves nothing out, the "
                                  << "first at " << first % W << "," << first / W << std::hex << ": " << fresh[first]
                                  << " for " << bare[first];
    }
    void play(const DisplayObject& root, const std::string& what, int frames, const std::function<void(int)>& step) {
        for (int f = 0; f < frames && !HasFatalFailure(); ++f) {
            step(f);
            frame(root, what + ", frame " + std::to_string(f));
        }
    }
};

TEST_F(DamagedFrame, TheCityWalkingIsDrawnWhereItChanged) {
    City city;
    play(*city.root, "the city walking", 16, [&](int f) { city.step(f); });
    EXPECT_GE(partial, 8) << "a walking city changes a part of the frame";
}

TEST_F(DamagedFrame, AFightPlayingIsDrawnWhereItChanged) {
    Fight fight;
    play(*fight.root, "a fight", 14, [&](int f) { fight.step(f); });
    EXPECT_GE(partial, 6);
}

TEST_F(DamagedFrame, ABoardOverTheCityIsDrawnWhereItChanged) {
    City city(false);
    Board board;
    int f = 0;
    auto both = [&](int) {
        city.step(f);
        board.step(f++);
    };
    auto cityOnly = [&](int) { city.step(f++); };
    play(*city.root, "the city before the board", 3, cityOnly);
    city.root->addChild(board.layer);
    play(*city.root, "the board opening, its glow pulsing", 10, both);
    play(*city.root, "the board still over the walking city", 6, cityOnly);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the window moved", [&] { board.window->setX(board.window->x() + 0.5); }},
        {"the veil faded", [&] { board.layer->getChildAt(0)->setAlpha(0.7); }},
        {"the button hidden", [&] { board.button->setVisible(false); }},
        {"the button back", [&] { board.button->setVisible(true); }},
        {"the board closed", [&] { city.root->removeChild(board.layer); }},
    };
    for (const Case& c : cases) {
        c.change();
        play(*city.root, c.what, 3, both);
    }
    EXPECT_GE(partial, 12);
}

// The field under a walking camera: the stage scrolled by fractions of a
// pixel every frame, the seat marks on the ground (red rings) and a wide
// ring around them moving with it. A shape is placed at the nearest
// quarter of a pixel: a mark is drawn with cairo in its first frame and
// from the coverage made at each quarter it comes to after that; the wide
// ring, too large to have a coverage made at every place it passes, with
// cairo the first time it comes to a quarter and from the coverage kept
// there each time after, whether the camera goes along, down or across,
// slowly or fast.
TEST_F(DamagedFrame, SeatMarksScrolledByFractionsOfAPixelComeFromTheirCoverage) {
    struct Case {
        const char* what;
        double dx, dy;  // device pixels a frame
    };
    const Case cases[] = {
        {"a sixteenth a frame", 1.0 / 16, 0}, {"three tenths a frame", 0.3, 0},      {"half a pixel a frame", -0.5, 0},
        {"across and down", 0.7, 0.45},       {"a pixel and more a frame", 1.37, 0}, {"whole pixels", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = make<Sprite>();
        root->setScale(1.5);
        auto camera = make<Sprite>();
        root->addChild(camera);
        camera->addChild(make<Bitmap>(noise(2100, 600, true, 11, 0x406020), true));
        // Two units apart: three pixels, so that every shape falls where the
        // camera puts the others within their pixels.
        auto ring = [&](double x, double y, double w, double h) {
            auto s = make<Sprite>();
            s->graphics().lineStyle(2, 0xe04030);
            s->graphics().beginFill(0xc02020, 0.25);
            s->graphics().drawEllipse(-w / 2, -h / 2, w, h);
            s->graphics().endFill();
            s->setPosition(x, y);
            camera->addChild(s);
        };
        ring(320, 230, 300, 200);
        constexpr int kMarks = 9;
        for (int i = 0; i < kMarks; ++i) ring(200 + (i % 3) * 120, 150 + (i / 3) * 80, 48, 16);
        std::vector<bool> seen(16, false);
        int wideKept = 0;
        for (int f = 0; f < 40 && !HasFatalFailure(); ++f) {
            const double x = 40 + f * c.dx, y = 20 + f * c.dy;  // the camera's corner in device pixels
            camera->setScrollRect(Rect{x / 1.5, y / 1.5, 853, 480});
            frame(*root, std::string(c.what) + ", frame " + std::to_string(f));
            // Nearest, halves to even, as the renderer places it.
            const auto at = [](double v) { return size_t(int64_t(std::nearbyint(-v * 4)) & 3); };
            const size_t quarter = at(y) * 4 + at(x);
            // Counted on the frames drawn whole, where each shape is painted once.
            const int kept = everything->stats().shapesKept, marks = f == 0 ? 0 : kMarks, wide = seen[quarter];
            EXPECT_EQ(kept, marks + wide)
                << "frame " << f << ": " << marks << " marks and " << wide << " wide ring from their coverage";
            EXPECT_GE(updating->stats().shapesKept, kept) << "frame " << f << ", drawn where it changed";
            wideKept += wide;
            seen[quarter] = true;
        }
        EXPECT_GE(wideKept, 20);
    }
}

// The field's seat marks coming in across the camera's last column (a stage
// of 853 units at 1.5 ends half way into the frame's last pixel) and going
// out across the frame's left edge, the camera walking by fractions of a
// pixel: each is drawn from its coverage from the first frame it shows in,
// covered whole (cut at the edge, its coverage would change with each step),
// and the column the camera cuts is cairo's through the clip. Every frame
// gives the bytes of a renderer that remembers nothing.
TEST_F(DamagedFrame, MarksAcrossTheCamerasEdgesComeFromTheirCoverageFromTheirFirstFrame) {
    auto root = make<Sprite>();
    root->setScale(1.5);
    auto camera = make<Sprite>();
    root->addChild(camera);
    camera->addChild(make<Bitmap>(noise(2100, 600, true, 11, 0x406020), true));
    auto ring = [&](double x, double y) {
        auto s = make<Sprite>();
        s->graphics().lineStyle(2, 0xe04030);
        s->graphics().beginFill(0xc02020, 0.25);
        s->graphics().drawEllipse(-24, -8, 48, 16);
        s->graphics().endFill();
        s->setPosition(x, y);
        camera->addChild(s);
    };
    // In the camera's space, which starts 40 px (26.7 units) in: across its
    // last column, across the frame's left edge, and inside.
    ring(26.7 + 853 - 3, 200);
    ring(26.7 + 853 + 14, 260);
    ring(26.7 + 6, 320);
    ring(26.7 + 400, 380);
    std::vector<uint32_t> alone(size_t(W) * H);
    for (int f = 0; f < 24 && !HasFatalFailure(); ++f) {
        const double x = 40 + f * 0.7;  // the camera's corner in device pixels
        camera->setScrollRect(Rect{x / 1.5, 0, 853, 480});
        const std::string what = "frame " + std::to_string(f);
        frame(*root, what);
        std::fill(alone.begin(), alone.end(), 0xa5a5a5a5u);
        createCairoRenderer()->render(*root, RenderTarget{alone.data(), W, H, W * 4}, 0xff102030);
        size_t first = 0;
        const size_t differ = differing(kept, alone, first);
        EXPECT_EQ(differ, 0u) << what << ": " << differ
                              << " pixels differ from a renderer that remembers nothing, the first at " << first % W
                              << "," << first / W;
        // The three across an edge from the first frame, the one inside
        // once it has been drawn at its quarter of a pixel.
        EXPECT_GE(everything->stats().shapesKept, 3) << what;
    }
}

// A shape that puts no pixel (a monster's click area, filled at alpha 0; a
// shape under a container faded out) is no operation of the frame: moving
// it every frame changes nothing, while a shape that shows at all, however
// faintly, changes where it goes.
TEST_F(DamagedFrame, AShapeThatPutsNoPixelChangesNothingWhereItMoves) {
    struct Case {
        const char* what;
        double fillAlpha, lineAlpha, holderAlpha;
        bool changes;
    } cases[] = {
        {"a click area filled at alpha 0", 0, -1, 1, false},
        {"a fill and a line at alpha 0", 0, 0, 1, false},
        {"a shape under a container at alpha 0", 1, 1, 0, false},
        {"a faint fill", 0.02, -1, 1, true},
        {"a faint line", 0, 0.02, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = make<Sprite>();
        root->setScale(1.5);
        root->addChild(make<Bitmap>(noise(853, 480, true, 13), true));
        auto holder = make<Sprite>();
        holder->setAlpha(c.holderAlpha);
        root->addChild(holder);
        auto area = make<Shape>();
        if (c.lineAlpha >= 0) area->graphics().lineStyle(2, 0xffffff, c.lineAlpha);
        area->graphics().beginFill(0xffffff, c.fillAlpha);
        area->graphics().drawEllipse(-30, -15, 60, 30);
        area->graphics().endFill();
        holder->addChild(area);
        // The shape moves every frame. The first frames settle how the
        // picture under it is drawn (its scaled copy, the run kept below
        // what moves, each taking a frame drawn whole once); after them
        // only what the shape puts on the pixels may change.
        constexpr int kSettle = 12;
        for (int f = 0; f < kSettle + 6 && !HasFatalFailure(); ++f) {
            area->setPosition(200 + f * 7.3, 150 + f * 2.1);
            frame(*root, std::string(c.what) + ", frame " + std::to_string(f));
            if (f >= kSettle) {
                EXPECT_EQ(lastArea > 0, c.changes) << "frame " << f << ": " << lastArea << " pixels changed";
            }
        }
    }
}

// A still board over the whole stage is kept in a frame drawn whole; one
// that cannot be kept (the input field with the focus on it draws a caret
// that blinks) asks for that frame once, not in every frame.
TEST_F(DamagedFrame, ABoardThatCannotBeKeptIsNotDrawnWholeEveryFrame) {
    City city(false);
    Board board;
    board.layer->addChildAt(rect(853, 480, 0x101418, 1), 1);  // a plate over the city
    auto field = label("名字", 14, false);
    field->setType("input");
    board.window->addChild(field)->setPosition(40, 180);
    city.root->addChild(board.layer);
    Stage stage(W, H);
    stage.addChild(city.root);
    stage.setFocus(field.get());
    auto walk = [&](int) {
        for (auto& w : city.walkers) w->setX(w->x() + 0.7);
        city.gold->setText(std::to_string(int(city.walkers[0]->x())));
    };
    play(*city.root, "the board opening", 2, walk);
    whole = 0;
    play(*city.root, "the board still, the city walking under it", 10, walk);
    EXPECT_LE(whole, 1);
}

// A still board over the whole stage whose small part moves deep inside
// it (a plain button whose face pulses, under a label): the still rest of
// the board is copied and the part drawn over it, the column of the city
// beside the window drawn again as the city walks.
TEST_F(DamagedFrame, AStillBoardWithAPulsingButtonIsDrawnWhereItChanged) {
    City city(false);
    Board board;
    board.layer->addChildAt(rect(853, 480, 0x101418, 1), 1);  // a plate over the city
    auto page = make<Sprite>(), pulse = make<Sprite>();
    auto face = make<Bitmap>(noise(40, 24, false, 61), true);
    pulse->addChild(rect(60, 28, 0x306030, 1));
    pulse->addChild(face)->setPosition(10, 2);
    page->addChild(make<Bitmap>(noise(30, 30, false, 62), true))->setPosition(12.3, 4.6);
    page->addChild(pulse)->setPosition(60, 6);
    page->addChild(label("领取", 14, false))->setPosition(72, 10);  // over the button
    board.window->addChild(page)->setPosition(300, 180);
    city.root->addChild(board.layer);
    auto walk = [&](int f) {
        for (auto& w : city.walkers) w->setX(w->x() + 0.7);
        city.buildings[5]->advancePlayhead();  // at the right edge, beside the window
        if (f % 3 == 0) city.gold->setText(std::to_string(12345 + f));
    };
    struct Case {
        const char* what;
        int frames;
        std::function<void(int)> step;
    };
    const Case cases[] = {
        {"the button pulsing", 12, [&](int f) { face->setAlpha(0.4 + 0.1 * (f % 6)); }},
        {"the button pulsing, the glow beside it pulsing in turns", 10,
         [&](int f) {
             if (f % 2) {
                 face->setScale(1 + 0.05 * (f % 4));
             } else {
                 board.step(f);
             }
         }},
        {"the button moving now and then", 8,
         [&](int f) {
             if (f % 3 == 0) pulse->setX(60 + f * 1.5);
             face->setAlpha(0.5 + 0.05 * (f % 5));
         }},
        {"a picture before the button changing", 6,
         [&](int f) {
             static_cast<Bitmap&>(*page->getChildAt(0)).bitmapData()->setPixel32(f, 3, 0xff00ff00);
             face->setAlpha(0.3 + 0.1 * (f % 3));
         }},
        {"the page moving", 4, [&](int f) { page->setX(300 + f * 0.5); }},
        {"the board still", 4, [&](int) {}},
        {"the button hidden", 3, [&](int f) { pulse->setVisible(f % 2 == 1); }},
        {"the board closed", 3,
         [&](int f) {
             if (f == 0) city.root->removeChild(board.layer);
         }},
    };
    int levels = 0;  // the most levels a copied run went down
    for (const Case& c : cases)
        for (int f = 0; f < c.frames && !HasFatalFailure(); ++f) {
            walk(f);
            c.step(f);
            frame(*city.root, std::string(c.what) + ", frame " + std::to_string(f));
            levels = std::max(levels, updating->stats().compositeLevels);
        }
    EXPECT_GE(levels, 4) << "down the layer, the window, the page and the button to its face";
    EXPECT_GE(partial, 30);
}

// A window whose rounded panel stands still (drawn from its kept coverage,
// the same bytes wherever a changed area cuts it) under small parts that
// change on it (a picture pulsing, moving across its edge): only the tiles
// around the picture are drawn again, not the whole panel, unless the panel
// itself changes.
TEST_F(DamagedFrame, AStillPanelIsDrawnOnlyAroundThePartsThatChangeOnIt) {
    // The window in the middle, and across the frame's left edge (its
    // panel's coverage made on the part the edge leaves).
    for (const double at : {176.5, -20.5}) {
        const std::string where = at > 0 ? "in the middle" : "across the left edge";
        auto root = make<Sprite>(), window = make<Sprite>();
        root->setScale(1.5);
        root->addChild(make<Bitmap>(noise(853, 480, false, 71, 0x203040), true));  // no cover: no kept runs
        auto plate = panel(500, 340, 0x1c2024, 1, true);
        window->addChild(plate);
        auto pulse = make<Bitmap>(noise(24, 24, false, 72), true);
        window->addChild(pulse)->setPosition(100.5, 100.25);
        window->addChild(label("3 / 10", 14, false))->setPosition(300, 40);
        window->setPosition(at, 70);
        root->addChild(window);
        struct Case {
            const char* what;
            std::function<void(int)> step;
            bool panelDrawn;  // the panel's own pixels may change
        };
        const Case cases[] = {
            {"the picture pulsing", [&](int f) { pulse->setAlpha(0.4 + 0.1 * (f % 6)); }, false},
            {"the picture moving across the panel's edge", [&](int f) { pulse->setX(480 + f * 3.5); }, false},
            {"the panel recoloured", [&](int f) { plate->setAlpha(f % 2 ? 0.9 : 1.0); }, true},
            {"the picture pulsing again", [&](int f) { pulse->setAlpha(0.3 + 0.1 * (f % 5)); }, false},
        };
        play(*root, "the window opening " + where, 3, [](int) {});
        for (const Case& c : cases) {
            size_t most = 0;
            std::string areas;
            for (int f = 0; f < 6 && !HasFatalFailure(); ++f) {
                c.step(f);
                frame(*root, where + ", " + c.what + ", frame " + std::to_string(f));
                if (f > 0) most = std::max(most, lastArea);
                areas += " " + std::to_string(lastArea);
            }
            if (!c.panelDrawn) {
                EXPECT_LE(most, size_t(24 * 32 * 32))
                    << where << ", " << c.what << ": the still panel was drawn again (pixels:" << areas << ")";
            }
        }
    }
}

// A window whose rounded panel covers most of the frame, opened with a
// picture on it that pulses in every frame from the first (a glowing button
// on a result board): the frames drawn whole as the window opens make the
// panel's coverage, and from then on only the tiles around the picture are
// drawn again. Were the panel noted whole in a frame drawn whole, the pulse
// would take all of it in, that frame would change nearly all over, and so
// would every frame after it.
TEST_F(DamagedFrame, ALargePanelOpenedUnderAPulseIsNotDrawnWholeEveryFrame) {
    auto root = make<Sprite>(), window = make<Sprite>();
    root->setScale(1.5);
    root->addChild(make<Bitmap>(noise(853, 480, false, 81, 0x203040), true));
    window->addChild(panel(800, 440, 0x1c2024, 1, true));
    auto pulse = make<Bitmap>(noise(24, 24, false, 82), true);
    window->addChild(pulse)->setPosition(600.5, 40.25);
    window->setPosition(26.5, 20.25);
    root->addChild(window);
    std::string areas;
    size_t most = 0;
    for (int f = 0; f < 12 && !HasFatalFailure(); ++f) {
        pulse->setAlpha(0.4 + 0.1 * (f % 6));
        frame(*root, "the pulse on the opened window, frame " + std::to_string(f));
        if (f >= 3) most = std::max(most, lastArea);
        areas += " " + std::to_string(lastArea);
    }
    EXPECT_LE(most, size_t(24 * 32 * 32)) << "the still panel was drawn again (pixels:" << areas << ")";
    EXPECT_LE(whole, 3) << "pixels:" << areas;
}

// What lies under the dialog's window is left out: the board's plate and
// the veil drawn around it, the figure under it not drawn, the shape
// across its edge drawn whole; the bytes stay those of a drawing that
// leaves nothing out, with the dialog over the layer or inside the board
// (where the run kept of the board goes down to the figure under it).
TEST_F(DamagedFrame, ADialogOverABoardLeavesOutWhatItsWindowCovers) {
    int copied = 0;  // runs copied from the pixels they left
    for (const bool inBoard : {false, true}) {
        SCOPED_TRACE(inBoard ? "the dialog inside the board" : "the dialog over the board");
        updating = createCairoRenderer();
        everything = createCairoRenderer();
        open = unoccluded();
        City city(false);
        Dialog d(inBoard);
        city.root->addChild(d.layer);
        auto walk = [&](int) {
            for (auto& w : city.walkers) w->setX(w->x() + 0.7);
            city.buildings[2]->advancePlayhead();
        };
        struct Case {
            const char* what;
            int frames;
            std::function<void(int)> step;
        };
        const Case cases[] = {
            {"the dialog opening", 3, [&](int) {}},
            {"the figure under the window moving", 6, [&](int f) { d.under->setX(300 + f * 3.5); }},
            {"the figure across its edge moving", 5, [&](int f) { d.half->setY(300 + f * 2.5); }},
            {"the ring across its edge turning", 4, [&](int f) { d.ring->setRotation(17 + f * 3.0); }},
            {"the dialog moving over the still board", 6, [&](int f) { d.dialog->setX(Dialog::kX - f * 3.5); }},
            {"the dialog still again", 4, [&](int) {}},
            {"the button's glow pulsing, the figure under the window moving", 6,
             [&](int f) {
                 d.pulse(f);
                 d.under->setY(200 + f * 1.5);
             }},
            {"the dialog moving, the figure under it moving", 5,
             [&](int f) {
                 d.dialog->setX(Dialog::kX + f * 4.5);
                 d.under->setX(320 - f * 2.0);
             }},
            {"the figure under it moving again", 4, [&](int f) { d.under->setX(310 + f * 1.5); }},
            {"the veil faded", 2, [&](int) { d.veil->setAlpha(0.7); }},
            {"the dialog closed", 3,
             [&](int f) {
                 if (f == 0) d.dialog->parent()->removeChild(d.dialog);
                 d.under->setX(300 + f * 2.0);
             }},
        };
        for (const Case& c : cases)
            for (int f = 0; f < c.frames && !HasFatalFailure(); ++f) {
                walk(f);
                c.step(f);
                frame(*city.root, std::string(c.what) + ", frame " + std::to_string(f));
                copied += updating->stats().compositesKept;
            }
    }
    EXPECT_GE(occluded, 3) << "the figure under the window, the plate and the veil drawn around it";
    EXPECT_GE(copied, 40) << "the board's runs kept under the window";
    EXPECT_GE(partial, 24);
}

// A figure moving wholly under the window changes nothing that shows: no
// area is reported; one across its edge is reported around the window, not
// inside it. Drawn without leaving anything out, the first is reported too.
TEST_F(DamagedFrame, AFigureUnderTheWindowMakesNoDamage) {
    City city(false);
    Dialog d(false);
    city.root->addChild(d.layer);
    // The window's pixels, short of the tiles along its edges.
    const DamageRect inside{int(Dialog::kX * 1.5) + 33, int(Dialog::kY * 1.5) + 33, 600 - 66, 390 - 66};
    struct Case {
        const char* what;
        bool occlude;
        std::shared_ptr<Bitmap> figure;
        bool reported;
        int crowd;  // figures culled beyond the view, in a layer over the window (a room's far players)
    };
    const Case cases[] = {
        {"under the window", true, d.under, false, 0},
        {"across its edge", true, d.half, true, 0},
        {"under the window, nothing left out", false, d.under, true, 0},
        {"under the window, with a crowd culled over it", true, d.under, false, 300},
    };
    for (const Case& c : cases) {
        // Two of them in view at opposite corners (the layer reaching over
        // the whole frame), the rest beyond its right edge.
        auto crowd = make<Sprite>();
        for (int i = 0; i < c.crowd; ++i) {
            auto figure = crowd->addChild(make<Bitmap>(noise(8, 8, false, 80), true));
            if (i < 2) figure->setPosition(i == 0 ? 5 : 840, i == 0 ? 5 : 468);
            else figure->setPosition(2000 + 10 * i, (7 * i) % 470);
            figure->setCulled(i >= 2);
        }
        if (c.crowd > 0) d.layer->addChild(crowd);
        std::unique_ptr<Renderer> r = c.occlude ? createCairoRenderer() : unoccluded();
        std::vector<DamageRect> changed;
        for (int f = 0; f < 8; ++f) {
            c.figure->setY(c.figure->y() + 1.5);
            r->renderUpdate(*city.root, RenderTarget{kept.data(), W, H, W * 4}, changed, 0xff102030);
            if (f < 4) continue;  // the first frames drawn whole, as the runs over the city are kept
            EXPECT_EQ(!changed.empty(), c.reported) << c.what << ", frame " << f;
            for (const DamageRect& ch : changed)
                EXPECT_FALSE(ch.x >= inside.x && ch.y >= inside.y && ch.x + ch.w <= inside.x + inside.w &&
                             ch.y + ch.h <= inside.y + inside.h && c.occlude)
                    << c.what << ", frame " << f << ": an area inside the window, at " << ch.x << "," << ch.y;
            if (c.occlude && !c.reported) {
                EXPECT_GE(r->stats().occluded, 1) << c.what;
            }
        }
        if (c.crowd > 0) d.layer->removeChild(crowd);
    }
}

// The scene greyed under a translucent board (as a room is under its death
// board) while its figures walk and its buildings step: the grey is worked
// out pixel by pixel, so the greyed layer is drawn again only where its
// content changed, and the frames report those parts alone, not the whole
// layer. The layer's own look changing (the grey, its alpha, a tint) or
// the grey lifted keeps the bytes of a whole drawing.
TEST_F(DamagedFrame, AGreyedSceneUnderABoardIsDrawnWhereItsFiguresMove) {
    City city(false);
    Board board;
    board.window->getChildAt(0)->setAlpha(0.95);  // a translucent window: nothing left out under it
    auto scene = make<Sprite>();
    city.root->removeChild(city.camera);
    scene->addChild(city.camera);
    scene->addChild(rect(853, 480, 0x000000, 0));  // the stage's extent, as the game greys its scene
    city.root->addChildAt(scene, 0);
    city.root->addChild(board.layer);
    auto grey = [](double g) {
        return std::make_shared<ColorMatrixFilter>(std::array<double, 20>{
            0.3086, g, 0.082, 0, 0, 0.3086, g, 0.082, 0, 0, 0.3086, g, 0.082, 0, 0, 0, 0, 0, 1, 0});
    };
    scene->setFilters({grey(0.9)});
    auto walk = [&](int) {
        for (size_t i = 0; i < city.walkers.size(); ++i)
            city.walkers[i]->setPosition(city.walkers[i]->x() + (i % 2 ? -1.3 : 0.9), city.walkers[i]->y() + 0.35);
        city.buildings[2]->advancePlayhead();
    };
    struct Case {
        const char* what;
        int frames;
        std::function<void(int)> step;
        bool small;  // after its first two frames, each frame changes a small part
    };
    ColorTransform tint;
    tint.redMultiplier = 0.8;
    tint.blueOffset = 24;
    const Case cases[] = {
        {"the scene walking under the board", 10, walk, true},
        {"the figures stepping every other frame", 10,
         [&](int f) {
             if (f % 2) walk(f);
         },
         true},
        {"the grey deepened", 4,
         [&](int f) {
             if (f == 0) scene->setFilters({grey(0.6)});
             walk(f);
         },
         true},
        {"the glow of the board pulsing too", 6,
         [&](int f) {
             walk(f);
             board.step(f);
         },
         true},
        {"the scene still", 12, [](int) {}, true},
        {"walking again", 6, walk, true},
        {"the scene faded", 4,
         [&](int f) {
             scene->setAlpha(0.8 - 0.05 * f);
             walk(f);
         },
         false},
        {"the scene tinted", 5,
         [&](int f) {
             if (f == 0) scene->setColorTransform(tint);
             walk(f);
         },
         true},
        {"the grey lifted", 4,
         [&](int f) {
             if (f == 0) scene->setFilters({});
             walk(f);
         },
         false},
    };
    play(*city.root, "the board opening over the greyed scene", 3, walk);
    for (const Case& c : cases) {
        std::string areas;
        size_t most = 0;
        for (int f = 0; f < c.frames && !HasFatalFailure(); ++f) {
            c.step(f);
            frame(*city.root, std::string(c.what) + ", frame " + std::to_string(f));
            if (f >= 2) most = std::max(most, lastArea);
            areas += " " + std::to_string(lastArea);
        }
        if (c.small) {
            EXPECT_LE(most, size_t(W) * H / 4)
                << c.what << ": the greyed scene was drawn again (pixels:" << areas << ")";
        }
    }
}

TEST_F(DamagedFrame, AScrolledListIsDrawnWhereItChanged) {
    List list;
    play(*list.root, "a list scrolled", 14, [&](int f) { list.step(f); });
    play(*list.root, "the list at rest", 3, [&](int f) { list.spinner->setRotation(f * 5.0); });
    EXPECT_GE(partial, 8);
}

// An operation that a clip would cut (a path through cairo) is drawn whole:
// when it meets the changed area, all of it changed, and so may others it
// then meets.
TEST(FrameDamageWhole, AnOperationDrawnWholeTakesAllOfItIn) {
    struct Op {
        int x, y, w, h;
        uint64_t what;
        bool whole;
    };
    struct Frame {
        const char* what;
        std::vector<Op> ops;
        std::vector<DamageRect> changed;
    };
    const Op back{0, 0, 200, 100, 1, false};
    const Op path{20, 10, 100, 20, 2, true};
    const Op chained{110, 50, 60, 40, 3, true};
    const Frame frames[] = {
        {"nothing to compare with", {back, path, chained}, {{0, 0, 200, 100}}},
        {"a sprite over one end of the path", {back, path, chained, {30, 12, 4, 4, 9, false}}, {{0, 0, 128, 32}}},
        {"the sprite beside it: the path again where it was",
         {back, path, chained, {150, 0, 4, 4, 9, false}},
         {{0, 0, 160, 32}}},
        {"the path moved into the other, which comes too",
         {back, {20, 30, 100, 20, 2, true}, chained},
         {{0, 0, 160, 32}, {0, 32, 192, 32}, {96, 64, 96, 32}}},
        {"the same again", {back, {20, 30, 100, 20, 2, true}, chained}, {}},
    };
    FrameDamage d;
    std::vector<DamageRect> changed;
    for (const Frame& f : frames) {
        d.begin();
        for (const Op& op : f.ops) d.add(op.x, op.y, op.w, op.h, op.what, op.whole);
        d.finish(200, 100, changed);
        EXPECT_EQ(changed, f.changed) << f.what;
        EXPECT_EQ(d.changed(), changed) << f.what;
    }
}

}  // namespace

// A board's window over a field that scrolls every frame is found from what
// the frames before found while the board holds still; what the board's
// stamps do not tell must still count: the window's pixels turned partly
// transparent, a colour matrix over it changed in place to fade it, the
// window made another object's mask. Each frame is compared with drawings
// by renderers that remember nothing.
TEST_F(DamagedFrame, AWindowOverAScrollingFieldIsLookedAtAgainWhereItsStampsDoNotTell) {
    struct Scene {
        std::shared_ptr<Sprite> root = make<Sprite>(), board = make<Sprite>(), holder = make<Sprite>(),
                                masked = make<Sprite>();
        std::shared_ptr<Bitmap> field = make<Bitmap>(noise(1500, 820, true, 90), true),
                                window = make<Bitmap>(std::make_shared<BitmapData>(520, 330, true, 0), true);
        std::shared_ptr<ColorMatrixFilter> tint = std::make_shared<ColorMatrixFilter>(
            std::array<double, 20>{0.9, 0, 0, 0, 10, 0, 0.9, 0, 0, 10, 0, 0, 0.9, 0, 10, 0, 0, 0, 1, 0});
        Scene() {
            // A picture with an alpha channel, opaque all over (a decoded one).
            window->bitmapData()->fillRect({0, 0, 520, 330}, 0xff406080);
            window->bitmapData()->fillRect({20, 20, 480, 290}, 0xff8a6a3c);
            root->addChild(field);
            board->addChild(rect(1280, 720, 0x000000, 0.4));
            holder->addChild(window);
            holder->setFilters({tint});
            holder->setPosition(380, 190);
            board->addChild(holder);
            board->addChild(make<Bitmap>(noise(60, 60, false, 92), true))->setPosition(500, 300);
            root->addChild(board);
            masked->addChild(make<Bitmap>(noise(200, 120, true, 93), true));
            masked->setPosition(40, 560);
            root->addChild(masked);
        }
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"a hole cut in the window's pixels",
         [](Scene& s) {
             s.window->bitmapData()->fillRect({100, 80, 200, 120}, 0x00000000);
         }},
        {"the colour matrix over it fading it", [](Scene& s) { s.tint->matrix[18] = 0.5; }},
        {"the window made a mask", [](Scene& s) { s.masked->setMask(s.window); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        updating = createCairoRenderer();
        Scene s;
        for (int f = 0; f < 8 && !HasFatalFailure(); ++f) {
            s.field->setX(-3.37 * f);
            if (f == 4) c.change(s);
            everything = createCairoRenderer();
            open = unoccluded();
            frame(*s.root, std::string(c.what) + ", frame " + std::to_string(f));
        }
    }
}

// Vector shapes drawn from the coverage the renderer keeps of them, the
// frame's fill left out under an opaque backdrop, and what lies under a
// full-screen opaque board left undrawn: none may change a pixel of the
// frame. Shapes are compared byte for byte with the first frame of a fresh
// renderer, which draws every shape with cairo; a fill left out must leave
// nothing of what the pixels held before.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Filters.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/render/PixelOps.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

constexpr int W = 360, H = 220;

// Pixels of every alpha, so that each blend of a shape's edge shows.
std::shared_ptr<BitmapData> speckled(int w, int h, uint32_t seed, bool opaque) {
    auto b = std::make_shared<BitmapData>(w, h, !opaque, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint32_t a = opaque ? 255 : (seed >> 24) | ((seed >> 20) & 1 ? 0xc0 : 0);
            b->setPixel32(x, y, a << 24 | (seed >> 4 & 0xffffff));
        }
    return b;
}

// What a HUD draws with vectors: rounded panels with translucent fills and
// outlines, bars, circles, a polygon, a hairline, several items in one
// drawing that overlap, at fractional places and scales.
std::shared_ptr<Sprite> vectorHud() {
    auto hud = make<Sprite>();
    auto add = [&](double x, double y, const std::function<void(Graphics&)>& draw) {
        auto s = make<Shape>();
        draw(s->graphics());
        s->setPosition(x, y);
        hud->addChild(s);
        return s;
    };
    add(6.5, 7.25, [](Graphics& g) {
        g.lineStyle(1.5, 0xd0a040, 0.9);
        g.beginFill(0x000000, 0.55);
        g.drawRoundRect(0, 0, 90, 36, 14);
        g.endFill();
    });
    add(100, 8, [](Graphics& g) {
        g.beginFill(0x2040ff);
        g.drawCircle(14, 14, 13.3);
        g.endFill();
        g.beginFill(0xffffff, 0.4);
        g.drawEllipse(4, 3, 20, 9);  // a highlight over the circle
        g.endFill();
    });
    add(8.3, 46.6, [](Graphics& g) {
        g.beginFill(0x301808, 0.8);
        g.drawRoundRect(0, 0, 120, 10, 10);
        g.endFill();
        g.beginFill(0x40ff40);
        g.drawRoundRect(1, 1, 77.7, 8, 8);
        g.endFill();
    });
    add(140.75, 10.5, [](Graphics& g) {
        g.lineStyle(0, 0xff0000);  // a hairline
        g.moveTo(0, 0);
        g.lineTo(60, 25);
        g.lineTo(10, 40);
        g.lineStyle(3, 0x00ffff, 0.5);
        g.beginFill(0xff00ff, 0.3);
        g.moveTo(20, 0);
        g.lineTo(55, 8);
        g.lineTo(30, 44);
        g.endFill();
    });
    add(10, 70, [](Graphics& g) {
        g.beginFill(0xffcc00);
        g.drawRect(0, 0, 50, 30);
        g.drawRect(10, 10, 30, 10);  // a hole
        g.endFill();
        g.lineStyle(2, 0x000000);
        g.drawRect(0, 0, 50, 30);
    });
    return hud;
}

struct Frames {
    explicit Frames(int width = W, int height = H) : w(width), h(height), px(size_t(w) * size_t(h)) {}
    int w, h;
    std::unique_ptr<Renderer> kept = createCairoRenderer();
    std::vector<uint32_t> px;

    // Draws a frame with the renderer that keeps what it saw (over what the
    // frame before left), and compares it with a fresh renderer's frame of
    // the same tree.
    void expectSame(const DisplayObject& root, const std::string& what, uint32_t bg = 0xff336699) {
        kept->render(root, RenderTarget{px.data(), w, h, w * 4}, bg);
        auto fresh = createCairoRenderer();
        std::vector<uint32_t> ref(px.size(), 0x12345678u);
        fresh->render(root, RenderTarget{ref.data(), w, h, w * 4}, bg);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < px.size(); ++i)
            if (px[i] != ref[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << what << ": first at " << first % size_t(w) << "," << first / size_t(w) << std::hex
                              << " is " << px[first] << ", cairo draws " << ref[first];
    }
};

class ShapeCoverage : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }
};

TEST_F(ShapeCoverage, ShapesDrawnFromTheirCoverageChangeNoPixel) {
    auto root = make<Sprite>();
    root->addChild(make<Bitmap>(speckled(W, H, 7, false)));
    auto hud = root->addChild(vectorHud());
    auto& hudSprite = static_cast<Sprite&>(*hud);
    Frames frames;
    for (double scale : {1.0, 1.5}) {
        hud->setScale(scale);
        for (int frame = 0; frame < 3; ++frame)
            frames.expectSame(*root, "scale " + std::to_string(scale) + ", frame " + std::to_string(frame));
        EXPECT_EQ(frames.kept->stats().shapesKept, 5) << "every shape drawn from its coverage at " << scale;
    }

    // Moved by whole pixels the coverage is used where the shapes are now;
    // by a fraction of a pixel it is made again.
    for (double x : {3.0, 3.0, 3.25, 3.25, 3.25}) {
        hud->setX(x);
        frames.expectSame(*root, "at x " + std::to_string(x));
    }
    EXPECT_EQ(frames.kept->stats().shapesKept, 5);

    // A shape drawn anew shows what it draws now, whether it changes every
    // frame or holds still after a change.
    auto& bar = static_cast<Shape&>(*hudSprite.children()[2]);
    for (int frame = 0; frame < 6; ++frame) {
        bar.graphics().clear();
        bar.graphics().beginFill(frame < 3 ? 0x40ff40u + uint32_t(frame) * 0x100000u : 0xff4040u, 0.9);
        bar.graphics().drawRoundRect(1, 1, frame < 3 ? 40.0 + frame * 7.3 : 100.0, 8, 8);
        bar.graphics().endFill();
        frames.expectSame(*root, "bar at frame " + std::to_string(frame));
    }
    hud->setAlpha(0.6);  // the whole HUD faded
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "faded, frame " + std::to_string(frame));

    // Inside a whole-pixel clip, inside a filtered group, and over the
    // frame's own fill.
    hud->setAlpha(1);
    hud->setX(3);
    hudSprite.setScrollRect(Rect{5, 5, 100, 60});
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "clipped, frame " + std::to_string(frame));
    EXPECT_GT(frames.kept->stats().shapesKept, 0);
    // A group is drawn again when something in it changes: a dot that comes
    // and goes, while the shapes hold still.
    auto dot = hudSprite.addChild(make<Shape>());
    static_cast<Shape&>(*dot).graphics().beginFill(0xffffff);
    static_cast<Shape&>(*dot).graphics().drawCircle(50, 30, 2);
    hud->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 3)});
    for (int frame = 0; frame < 4; ++frame) {
        dot->setVisible(frame % 2 == 0);
        frames.expectSame(*root, "clipped group, frame " + std::to_string(frame));
    }
    hudSprite.setScrollRect(std::nullopt);
    for (int frame = 0; frame < 4; ++frame) {
        dot->setVisible(frame % 2 == 0);
        frames.expectSame(*root, "in a group, frame " + std::to_string(frame));
    }
    EXPECT_GE(frames.kept->stats().shapesKept, 5);
    hud->setFilters({});
    root->removeChildAt(0);
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "on the fill, frame " + std::to_string(frame));
}

// The ring under every monster of a field: shapes of different objects
// drawn by the same commands, at the same scale and place within their
// pixels, are drawn from one coverage, made once; a shape drawn otherwise
// (another colour, another scale, changed commands) has its own. The
// bytes are cairo's whichever object made the coverage, and after it goes.
TEST_F(ShapeCoverage, ShapesThatLookTheSameAreDrawnFromOneCoverage) {
    auto root = make<Sprite>();
    root->addChild(make<Bitmap>(speckled(W, H, 3, true)));
    auto ring = [&](double x, double y, uint32_t colour, double scale) {
        auto s = make<Shape>();
        s->graphics().lineStyle(2, colour);
        s->graphics().beginFill(0x202020, 0.3);
        s->graphics().drawEllipse(-26, -10, 52, 20);
        s->graphics().endFill();
        s->setPosition(x, y);
        s->setScale(scale);
        root->addChild(s);
        return s;
    };
    std::vector<std::shared_ptr<Shape>> same;
    // All inside the frame (a shape across its edge has its coverage made
    // in its first frame).
    for (int i = 0; i < 12; ++i) same.push_back(ring(60 + (i % 4) * 60, 40 + (i / 4) * 45, 0xc8b070, 1.5));
    ring(310, 40, 0xe04030, 1.5);   // another colour
    ring(310, 100, 0xc8b070, 1.0);  // another scale
    Frames frames;
    frames.expectSame(*root, "first frame");
    EXPECT_EQ(frames.kept->stats().shapesKept, 0) << "drawn with cairo in their first frame";
    frames.expectSame(*root, "second frame");
    EXPECT_EQ(frames.kept->stats().shapesKept, 14);
    EXPECT_EQ(frames.kept->stats().rastersMade, 3) << "a coverage for each look, not for each object";
    frames.expectSame(*root, "third frame");
    EXPECT_EQ(frames.kept->stats().rastersMade, 0);

    // One more drawn the same: from the coverage in its first frame.
    ring(60, 180, 0xc8b070, 1.5);
    frames.expectSame(*root, "a ring more");
    EXPECT_EQ(frames.kept->stats().shapesKept, 15);
    EXPECT_EQ(frames.kept->stats().rastersMade, 0);

    // The rings go one by one, the one that made the coverage first: the
    // others make it again, once.
    int made = 0;
    for (int i = 0; i < 4; ++i) {
        root->removeChild(same[size_t(i)].get());
        same[size_t(i)].reset();
        frames.expectSame(*root, "rings gone: " + std::to_string(i + 1));
        made += frames.kept->stats().rastersMade;
    }
    EXPECT_LE(made, 4);
    frames.expectSame(*root, "after they went");
    EXPECT_EQ(frames.kept->stats().shapesKept, 11);

    // A ring that changes its commands leaves the shared coverage as it is.
    auto& g = same[5]->graphics();
    g.clear();
    g.lineStyle(3, 0x40a0e0);
    g.drawEllipse(-26, -10, 52, 20);
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "changed, frame " + std::to_string(frame));
    EXPECT_EQ(frames.kept->stats().shapesKept, 11);
}

TEST_F(ShapeCoverage, InsideAClipThatEndsWithinAPixelWholePixelsDrawAsInAPlainClip) {
    // A camera half a pixel narrower than the frame (a stage of 853 units at
    // 1.5): where it lets pixels through whole, shapes are drawn from their
    // coverage and pictures composited by the renderer (opaque ones copied);
    // what reaches its last column or its left edge gives cairo's bytes all
    // the same, a small shape across it from its coverage but in that column.
    auto root = make<Sprite>();
    const auto backdrop = speckled(W, H, 3, true);
    root->addChild(make<Bitmap>(backdrop));
    auto camera = make<Sprite>();
    camera->setScrollRect(Rect{0, 0, W - 0.5, H});
    root->addChild(camera);
    auto hud = camera->addChild(vectorHud());
    hud->setPosition(4, 100);
    auto edge = make<Shape>();  // across the camera's last column
    edge->graphics().lineStyle(2, 0xffffff, 0.7);
    edge->graphics().beginFill(0x80ff20, 0.6);
    edge->graphics().drawRoundRect(0, 0, 40, 30, 9);
    edge->graphics().endFill();
    edge->setPosition(W - 20.25, 20.5);
    camera->addChild(edge);
    Frames frames;
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "shapes, frame " + std::to_string(frame));
    EXPECT_EQ(frames.kept->stats().shapesKept, 6) << "the shapes inside and the one across the edge";

    // Pictures with alpha, drawn so and with an alpha: inside, across the
    // left edge, across the last column; opaque ones so placed too, and one
    // wider than the camera across both its edges (a field's backdrop);
    // cairo's bytes drawn here directly.
    camera->removeChildren();
    const auto picture = speckled(60, 40, 9, false);
    const auto solid = speckled(50, 30, 11, true);
    const auto field = speckled(W + 40, 36, 13, true);
    const struct {
        int x, y;
        double alpha;
        std::shared_ptr<BitmapData> pixels;
    } places[] = {{30, 20, 1.0, picture},   {-15, 70, 1.0, picture},    {W - 30, 120, 1.0, picture},
                  {100, 150, 0.6, picture}, {W - 25, 10, 0.6, picture}, {-17, 180, 1.0, field},
                  {140, 60, 1.0, solid},    {W - 20, 150, 1.0, solid},  {-30, 90, 1.0, solid},
                  {200, 100, 0.6, solid}};
    for (const auto& p : places) {
        auto b = camera->addChild(make<Bitmap>(p.pixels));
        b->setPosition(p.x, p.y);
        b->setAlpha(p.alpha);
    }
    std::vector<uint32_t> ref(size_t(W) * H);
    cairo_surface_t* to = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ref.data()),
                                                              CAIRO_FORMAT_ARGB32, W, H, W * 4);
    auto surfaceOf = [](const BitmapData& b) {
        return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.data())),
                                                   CAIRO_FORMAT_ARGB32, b.width(), b.height(), b.width() * 4);
    };
    cairo_t* cr = cairo_create(to);
    cairo_surface_t* back = surfaceOf(*backdrop);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, back, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, 0, 0, W - 0.5, H);
    cairo_clip(cr);
    for (const auto& p : places) {
        cairo_surface_t* from = surfaceOf(*p.pixels);
        cairo_set_source_surface(cr, from, p.x, p.y);
        if (p.alpha >= 1.0) {
            if (!p.pixels->transparent()) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_rectangle(cr, p.x, p.y, p.pixels->width(), p.pixels->height());
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        } else {
            cairo_paint_with_alpha(cr, p.alpha);
        }
        cairo_surface_destroy(from);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(back);
    cairo_surface_destroy(to);
    for (int frame = 0; frame < 2; ++frame) {
        frames.kept->render(*root, RenderTarget{frames.px.data(), W, H, W * 4}, 0xff336699);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < ref.size(); ++i)
            if (frames.px[i] != ref[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << "pictures, frame " << frame << ": first at " << first % W << "," << first / W
                              << std::hex << " is " << frames.px[first] << ", cairo draws " << ref[first];
    }
}

TEST_F(ShapeCoverage, ShapesAcrossTheFrameOrAPlainClipAreCutWhereCairoCutsThem) {
    // A bar's background across the frame's left edge (the fight's health
    // bars), panels across the corners, and shapes cut by a scroll
    // rectangle of whole pixels: their coverage is made on the part the cut
    // leaves, so every edge of the cut gets cairo's bytes.
    auto root = make<Sprite>();
    root->addChild(make<Bitmap>(speckled(W, H, 5, false)));
    const struct {
        double x, y, scale;
        bool clipped;
    } places[] = {
        {-7.25, 60.5, 1.5, false},          // across the left edge
        {-3, -11.75, 1.0, false},           // over the top left corner
        {W - 60.5, H - 25.25, 1.5, false},  // over the bottom right corner
        {W - 95, 20, 1.5, true},            // in a clip that cuts it on every side
    };
    std::vector<std::shared_ptr<DisplayObject>> huds;
    for (const auto& p : places) {
        auto hud = root->addChild(vectorHud());
        hud->setPosition(p.x, p.y);
        hud->setScale(p.scale);
        if (p.clipped) static_cast<Sprite&>(*hud).setScrollRect(Rect{8, 6, 60, 40});
        huds.push_back(hud);
    }
    Frames frames;
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "cut, frame " + std::to_string(frame));
    EXPECT_EQ(frames.kept->stats().shapesKept, 12) << "every shape that shows, cut or not";
    EXPECT_EQ(frames.kept->stats().vectorItems, 0) << "none left to cairo";

    // Moved across the edges by whole pixels the cut moves with them, and
    // by a fraction the coverage is made again.
    for (double dx : {-2.0, -2.0, 3.5, 3.5, 3.5}) {
        for (size_t i = 0; i < huds.size(); ++i) huds[i]->setX(places[i].x + dx);
        frames.expectSame(*root, "moved by " + std::to_string(dx));
    }
    EXPECT_GT(frames.kept->stats().shapesKept, 0);
}

TEST_F(ShapeCoverage, CoverageStaysWithinTheCacheBudget) {
    // Twelve shapes of a megabyte of coverage each under a budget of 8: what
    // is not kept is drawn with cairo, every frame, the same.
    Settings::get().set("render.cacheMB", "8");
    Frames frames(1000, 1000);
    Settings::get().set("render.cacheMB", "");
    auto root = make<Sprite>();
    for (int i = 0; i < 12; ++i) {
        auto s = make<Shape>();
        s->graphics().beginFill(0x204080u * uint32_t(i + 1), 0.3);
        s->graphics().drawEllipse(0, 0, 990, 990);
        s->graphics().endFill();
        s->setPosition(i * 0.5, i * 0.25);
        root->addChild(s);
    }
    for (int frame = 0; frame < 3; ++frame) frames.expectSame(*root, "frame " + std::to_string(frame));
    const RenderStats& s = frames.kept->stats();
    EXPECT_LE(s.cacheBytes, size_t(8) << 20);
    EXPECT_GT(s.shapesKept, 0);
    EXPECT_LT(s.shapesKept, 12);
}

// A scene as the game's scenes stand: empty layers first, the scene's view
// with its camera (a scroll rectangle over the screen), in it the scene's
// clip with the walk mask hidden before the picture (decoded with an alpha
// channel, opaque all over), and the actors after it.
struct SceneTree {
    std::shared_ptr<Sprite> root = make<Sprite>(), camera = make<Sprite>(), clip = make<Sprite>();
    std::shared_ptr<Bitmap> picture = make<Bitmap>(speckled(2 * W, H + 20, 5, true), true);
    SceneTree() {
        root->addChild(make<Sprite>());  // a layer with nothing on it yet
        auto view = root->addChild(make<Sprite>());
        static_cast<Sprite&>(*view).addChild(camera);
        camera->setScrollRect(Rect{40, 0, W, H});
        camera->addChild(clip);
        auto mask = clip->addChild(make<Bitmap>(std::make_shared<BitmapData>(2 * W, H, true, 0)));
        mask->setVisible(false);
        auto withAlpha = std::make_shared<BitmapData>(2 * W, H + 20, true, 0);
        withAlpha->copyPixels(*picture->bitmapData(), withAlpha->rect(), {0, 0});
        picture->setBitmapData(withAlpha);
        clip->addChild(picture);
        auto actor = clip->addChild(make<Bitmap>(speckled(30, 40, 9, false)));
        actor->setPosition(120, 90);
        root->addChild(vectorHud());
    }
};

// Renders the tree into pixels that held `before`; returns the frame.
std::vector<uint32_t> frameOver(Renderer& r, const DisplayObject& root, uint32_t before) {
    std::vector<uint32_t> px(size_t(W) * H, before);
    r.render(root, RenderTarget{px.data(), W, H, W * 4}, 0xff0000ff);
    return px;
}

TEST_F(ShapeCoverage, TheFillIsLeftOutOnlyWherePicturesCoverTheFrameAndChangesNoPixel) {
    SceneTree scene;
    auto renderer = createCairoRenderer();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool filled;
        int mostFilled = W * H;  // the pixels filled at most: only what no picture covers
    };
    const Case cases[] = {
        {"the scene's picture behind the camera", [] {}, false},
        {"the camera short of the right edge",
         [&] {
             scene.camera->setScrollRect(Rect{40, 0, W - 1, H});
         },
         true},
        {"the camera half a pixel short of the right edge (its last column)",
         [&] {
             scene.camera->setScrollRect(Rect{40, 0, W - 0.5, H});
         },
         true, H},
        {"the picture inside every edge too (bands and columns around it)",
         [&] {
             scene.picture->setPosition(45, 3);
             scene.picture->setScaleY(0.95);
         },
         true, W * H / 8},
        {"the picture back",
         [&] {
             scene.picture->setPosition(0, 0);
             scene.picture->setScaleY(1);
         },
         true, H},
        {"the camera over the screen again",
         [&] {
             scene.camera->setScrollRect(Rect{40, 0, W, H});
         },
         false},
        {"a transparent pixel in the picture", [&] { scene.picture->bitmapData()->setPixel32(100, 50, 0x00000000); },
         true},
        {"the pixel opaque again", [&] { scene.picture->bitmapData()->setPixel32(100, 50, 0xff102030); }, false},
        {"the picture faded", [&] { scene.picture->setAlpha(0.5); }, true},
        {"the picture short of the bottom",
         [&] {
             scene.picture->setAlpha(1);
             scene.picture->setY(-21);
         },
         true},
    };
    for (const auto& c : cases) {
        c.change();
        for (int frame = 0; frame < 2; ++frame) {
            // What the pixels held before must not show through.
            const auto a = frameOver(*renderer, *scene.root, 0x12345678u);
            EXPECT_EQ(renderer->stats().filled, c.filled) << c.what;
            EXPECT_LE(renderer->stats().filledPixels, c.mostFilled) << c.what;
            const auto b = frameOver(*renderer, *scene.root, 0xfedcba98u);
            EXPECT_TRUE(a == b) << c.what << ", frame " << frame;
        }
    }
}

TEST_F(ShapeCoverage, WhatAFullScreenOpaqueBoardHidesIsNotDrawnAndChangesNoPixel) {
    SceneTree scene;
    auto board = make<Sprite>();
    board->graphics().beginFill(0x14181c);
    board->graphics().drawRect(-0.5, -0.5, W + 1, H + 1);  // the window's background
    board->graphics().endFill();
    board->graphics().beginFill(0x22282e);
    board->graphics().drawRect(0, 0, W, 30);  // its title band
    board->graphics().endFill();
    auto panel = board->addChild(vectorHud());
    panel->setPosition(20, 40);
    auto boards = scene.root->addChild(make<Sprite>());
    auto& layer = static_cast<Sprite&>(*boards);
    layer.addChild(board);

    auto renderer = createCairoRenderer();
    const auto alone = [&] {
        auto only = make<Sprite>();
        auto copy = make<Sprite>();
        copy->graphics().beginFill(0x14181c);
        copy->graphics().drawRect(-0.5, -0.5, W + 1, H + 1);
        copy->graphics().endFill();
        copy->graphics().beginFill(0x22282e);
        copy->graphics().drawRect(0, 0, W, 30);
        copy->graphics().endFill();
        copy->addChild(vectorHud())->setPosition(20, 40);
        only->addChild(copy);
        return frameOver(*createCairoRenderer(), *only, 0);
    }();
    for (int frame = 0; frame < 3; ++frame) {
        const auto px = frameOver(*renderer, *scene.root, 0x12345678u);
        EXPECT_FALSE(renderer->stats().filled);
        EXPECT_GE(renderer->stats().culled, 2) << "the empty layer and the scene's view are not drawn";
        EXPECT_TRUE(px == alone) << "frame " << frame;
    }

    // A board that lets anything through leaves what is under it drawn.
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"faded", [&] { board->setAlpha(0.99); }, [&] { board->setAlpha(1); }},
        {"a pixel short", [&] { board->setScaleX(double(W - 1) / W); }, [&] { board->setScaleX(1); }},
        {"hidden", [&] { board->setVisible(false); }, [&] { board->setVisible(true); }},
        {"in a layer at half alpha", [&] { layer.setAlpha(0.5); }, [&] { layer.setAlpha(1); }},
        {"behind a clip",
         [&] {
             layer.setScrollRect(Rect{0, 0, W, H - 1});
         },
         [&] { layer.setScrollRect(std::nullopt); }},
    };
    // The frame as drawn with everything under the board: the board's
    // layer masked by a rectangle over the whole frame (the same pixels,
    // but nothing then counts as covering).
    const auto everything = [&] {
        auto all = make<Shape>();
        all->graphics().beginFill(0);
        all->graphics().drawRect(-10, -10, W + 20, H + 20);
        all->graphics().endFill();
        layer.setMask(all);
        auto px = frameOver(*createCairoRenderer(), *scene.root, 0);
        layer.setMask(nullptr);
        return px;
    };
    for (const auto& c : cases) {
        c.change();
        const auto px = frameOver(*renderer, *scene.root, 0x12345678u);
        const auto again = frameOver(*renderer, *scene.root, 0xfedcba98u);
        EXPECT_TRUE(px == again) << c.what << ": what the pixels held shows";
        EXPECT_FALSE(px == alone) << c.what << ": the scene shows";
        EXPECT_TRUE(px == everything()) << c.what;
        c.undo();
    }
    // Half a pixel short (a stage of 853 units at 1.5): the scene is drawn
    // only in the column the window leaves.
    board->setScaleX((W - 0.5) / (W + 1));
    board->setX(0.5 * (W - 0.5) / (W + 1));
    for (int frame = 0; frame < 3; ++frame) {
        const auto px = frameOver(*renderer, *scene.root, 0x12345678u);
        EXPECT_TRUE(px == everything()) << "half a pixel short, frame " << frame;
        EXPECT_FALSE(px == alone);
    }
}

}  // namespace

namespace {

// A frame of `root` drawn by a fresh renderer.
std::vector<uint32_t> drawnAlone(const DisplayObject& root, RenderStats* stats = nullptr) {
    std::vector<uint32_t> px(size_t(W) * H, 0x12345678u);
    auto r = createCairoRenderer();
    r->render(root, RenderTarget{px.data(), W, H, W * 4}, 0xff336699);
    if (stats) *stats = r->stats();
    return px;
}

}  // namespace

// A veil over the stage or a board's panel (a rectangle of one colour,
// opaque or not) has the colour blended straight into the pixels wholly
// inside it, and cairo fills only those along its edges: the frame holds
// what cairo's own fill of the rectangle puts over the same pixels.
TEST_F(ShapeCoverage, RectanglesOfOneColourGiveWhatCairoFillsThemWith) {
    struct Case {
        const char* what;
        Rect rect;
        double scale, x, y;
        uint32_t colour;
        double alpha;
        std::optional<Rect> clip;  // a scroll rectangle of the parent
    };
    const Case cases[] = {
        {"a veil over all of it", {0, 0, W, H}, 1, 0, 0, 0x000000, 0.5, {}},
        {"a veil a half pixel short", {0, 0, (W - 0.5) / 1.5, H / 1.5}, 1.5, 0, 0, 0x000000, 0.5, {}},
        {"an opaque panel at fractions", {10.3, 7.6, 200.45, 150.2}, 1, 0.25, 0.4, 0x203040, 1, {}},
        {"a translucent panel at fractions", {3.7, 2.2, 120.1, 90.35}, 1.5, 0.1, 0.3, 0x80c0ff, 0.3, {}},
        {"a panel across the frame's edges", {-20.5, -10.25, W + 40.0, 180.6}, 1, 0, 0, 0xffe0a0, 0.85, {}},
        {"a panel in a clip ending within a pixel", {0, 0, W, H}, 1, 0, 0, 0x102030, 0.6, Rect{5, 5, W - 10.5, H - 20}},
        {"a panel in a clip of whole pixels", {2.5, 3.5, 300, 200}, 1, 0, 0, 0x402010, 0.7, Rect{20, 10, 250, 150}},
    };
    const auto backdrop = speckled(W, H, 21, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = make<Sprite>();
        root->addChild(make<Bitmap>(backdrop));
        auto holder = make<Sprite>();
        if (c.clip) holder->setScrollRect(*c.clip);
        if (c.clip) holder->setPosition(c.clip->x, c.clip->y);  // the clip stays where it cuts
        root->addChild(holder);
        auto panel = make<Shape>();
        panel->graphics().beginFill(c.colour, c.alpha);
        panel->graphics().drawRect(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        panel->graphics().endFill();
        panel->setScale(c.scale);
        panel->setPosition(c.x, c.y);
        holder->addChild(panel);
        RenderStats stats;
        const std::vector<uint32_t> px = drawnAlone(*root, &stats);
        EXPECT_EQ(stats.solidRects, 1) << "blended straight";

        // Cairo's fill of the same rectangle over the backdrop, in the same clip.
        panel->setVisible(false);
        std::vector<uint32_t> ref = drawnAlone(*root);
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ref.data()),
                                                                 CAIRO_FORMAT_ARGB32, W, H, W * 4);
        cairo_t* cr = cairo_create(s);
        if (c.clip) {
            cairo_rectangle(cr, c.clip->x, c.clip->y, c.clip->width, c.clip->height);
            cairo_clip(cr);
        }
        const Matrix m = panel->fullMatrix().then(holder->fullMatrix());
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, ((c.colour >> 16) & 0xff) / 255.0, ((c.colour >> 8) & 0xff) / 255.0,
                              (c.colour & 0xff) / 255.0, c.alpha);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < px.size(); ++i)
            if (px[i] != ref[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << "first at " << first % size_t(W) << "," << first / size_t(W) << std::hex << " is "
                              << px[first] << ", cairo fills " << ref[first];
    }
}

// A shape under a translation and a scale is put at the nearest quarter
// of a device pixel, the same whether cairo draws it or its kept coverage
// does: where it sits on a quarter (a whole pixel among them) it gets
// exactly what cairo draws there, and elsewhere what cairo draws at the
// quarter nearest, in its first frame and from its coverage after; across
// the frame's edge it is covered whole from its first frame, and gets what
// cairo draws there all the same.
TEST_F(ShapeCoverage, AShapeIsPutAtTheNearestQuarterOfAPixel) {
    struct Case {
        double x, y;      // where the transform puts the shape's origin
        double atX, atY;  // where cairo is to draw it
        bool crossing = false;
    } cases[] = {
        {100, 60, 100, 60},
        {100.25, 60.5, 100.25, 60.5},
        {100.3, 60.7, 100.25, 60.75},
        {99.99, 59.97, 100, 60},
        {100.13, 60.0937, 100.25, 60},
        {100.0625, 60.875, 100, 61},
        {-10.47, 30.02, -10.5, 30, true},  // across the left edge
    };
    constexpr double kPi = 3.14159265358979323846;
    for (const Case& c : cases) {
        auto root = make<Sprite>();
        root->addChild(make<Bitmap>(speckled(W, H, 5, true)));
        // A seat mark on the ground: a translucent ring's fill and its line.
        auto mark = root->addChild(make<Shape>());
        Graphics& g = static_cast<Shape&>(*mark).graphics();
        g.lineStyle(2, 0xe04030);
        g.beginFill(0xc02020, 0.25);
        g.drawEllipse(-24, -8, 48, 16);
        g.endFill();
        mark->setScale(1.5);
        mark->setPosition(c.x, c.y);

        mark->setVisible(false);
        std::vector<uint32_t> ref = drawnAlone(*root);
        mark->setVisible(true);
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ref.data()),
                                                                 CAIRO_FORMAT_ARGB32, W, H, W * 4);
        cairo_t* cr = cairo_create(s);
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, 1.5, 0, 0, 1.5, c.atX, c.atY);
        cairo_set_matrix(cr, &cm);
        auto ring = [&] {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_scale(cr, 24, 8);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_close_path(cr);
            cairo_restore(cr);
        };
        ring();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, 0xc0 / 255.0, 0x20 / 255.0, 0x20 / 255.0, 0.25);
        cairo_fill(cr);
        ring();
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 0xe0 / 255.0, 0x40 / 255.0, 0x30 / 255.0, 1);
        cairo_stroke(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);

        Frames frames;
        for (int frame = 0; frame < 3; ++frame) {
            frames.kept->render(*root, RenderTarget{frames.px.data(), W, H, W * 4}, 0xff336699);
            EXPECT_EQ(frames.kept->stats().shapesKept, frame == 0 && !c.crossing ? 0 : 1) << "at " << c.x << "," << c.y;
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < ref.size(); ++i)
                if (frames.px[i] != ref[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << "at " << c.x << "," << c.y << ", frame " << frame << ": first at "
                                  << first % size_t(W) << "," << first / size_t(W) << std::hex << " is "
                                  << frames.px[first] << ", cairo draws " << ref[first];
        }
    }
}

// Frames drawn with renderUpdate and presented by copying only the areas it
// reports as changed: the presented pixels must be the frame itself after
// every kind of change, a frame in which nothing changed is not drawn, and
// every frame is the one render() draws.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Filters.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/render/FrameDamage.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

// The frame's size in pixels. Four bytes a pixel make a row W * 4 bytes, and a change of the whole
// frame counts as 320 * 200 = 64000 pixels.
constexpr int W = 320, H = 200;

// The pixels depend on nothing but the arguments, so equal seeds give equal pictures. With opaque
// false, alpha is 255 inside a centred circle and 0 outside it: for 24 by 24 the limit is 24 * 24
// / 4 = 144, a radius of 12.
std::shared_ptr<BitmapData> picture(int w, int h, uint32_t seed, bool opaque) {
    auto b = std::make_shared<BitmapData>(w, h, !opaque, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool inside = opaque || (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 4;
            // The mask keeps each channel's random part at or below 0x7f, and the OR sets a floor
            // of 0x20 red, 0x40 green and 0x60 blue.
            b->setPixel32(x, y, (inside ? 0xff000000u : 0u) | (seed >> 8 & 0x7f7f7f) | 0x204060);
        }
    return b;
}

std::shared_ptr<Shape> box(uint32_t color, double w, double h) {
    auto s = make<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Only a label made with outline true has a filter; Scene reads filters()[0] from such a label, so
// that one must keep it.
std::shared_ptr<TextField> label(const std::string& text, bool outline) {
    auto t = make<TextField>();
    t->setDefaultTextFormat(TextFormat("宋体", 14, 0xffffff));
    t->setAutoSize("left");
    t->setText(text);
    if (outline) t->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    return t;
}

// A little of everything the renderer draws, each part reachable for a change.
struct Scene {
    std::shared_ptr<Sprite> root = make<Sprite>();
    // One BitmapData behind five Bitmaps, the walker's and the panel's four, so a single write to
    // it changes the frame in several places.
    std::shared_ptr<BitmapData> shared = picture(24, 24, 3, false);
    std::shared_ptr<Sprite> walker = make<Sprite>(), panel = make<Sprite>(), masked = make<Sprite>();
    std::shared_ptr<Bitmap> zoomed = make<Bitmap>(picture(60, 40, 9, true), true);
    std::shared_ptr<Shape> shape = box(0x20c040, 30, 20), clip = box(0, 40, 30);
    std::shared_ptr<Bitmap> maskPicture = make<Bitmap>(picture(40, 40, 5, false));
    std::shared_ptr<TextField> text = label("甲 12", false), outlined = label("-345", true);
    // Points at the filter the label already holds, so a step can alter its colour without calling
    // setFilters again. Members are initialised in declaration order, so this has to stay below
    // outlined.
    std::shared_ptr<GlowFilter> glow = std::static_pointer_cast<GlowFilter>(outlined->filters()[0]);

    Scene() {
        // The backdrop of 260 by 160 becomes 325 by 200, which covers the frame, still with 323
        // columns once a step moves the root to x = -2. The scale also puts a move of 0.4 units at
        // half a pixel.
        root->setScale(1.25);
        root->addChild(make<Bitmap>(picture(260, 160, 1, true), true));
        walker->addChild(make<Bitmap>(shared));
        walker->setPosition(20, 30);
        root->addChild(walker);
        zoomed->setPosition(120, 90);
        root->addChild(zoomed);
        shape->setPosition(200, 20);
        root->addChild(shape);
        text->setPosition(10, 120);
        root->addChild(text);
        outlined->setPosition(150, 120);
        root->addChild(outlined);
        // A panel scrolled over a column of pictures, clipped by a shape.
        panel->setPosition(60, 10);
        panel->setScrollRect(Rect{0, 0, 50, 40});
        // Pictures 24 high start at 0, 26, 52 and 78. The first window, 0 to 40, shows parts of
        // two of them; scrolled to 17 it ends at 57 and reaches into the third.
        for (int i = 0; i < 4; ++i) panel->addChild(make<Bitmap>(shared))->setY(i * 26.0);
        panel->setMask(clip);
        clip->setPosition(55, 5);
        root->addChild(clip);
        root->addChild(panel);
        // A sprite masked by a picture (a coverage mask).
        masked->addChild(box(0xc02020, 50, 50));
        masked->setPosition(180, 70);
        // The mask spans 185 to 225 across, inside the box's 180 to 230. The step that moves it by
        // -7 takes its left edge to 178, beyond the box.
        maskPicture->setPosition(185, 75);
        root->addChild(maskPicture);
        masked->setMask(maskPicture);
        root->addChild(masked);
    }
};

struct Step {
    const char* what;
    std::function<void(Scene&)> change;
    bool unchanged = false;  // nothing to draw
};

}  // namespace

TEST(FrameDamage, PresentingTheChangedAreasGivesTheFrame) {
    Runtime::get().reset();
    Scene sc;
    // The steps work on one scene and add up, so their order matters: the still steps after the
    // zooms depend on the scale having just stopped changing, and a step marked unchanged must
    // follow a frame that settled.
    const std::vector<Step> steps = {
        {"nothing", [](Scene&) {}, true},
        {"a sprite moves", [](Scene& s) { s.walker->setX(s.walker->x() + 3); }},
        {"a sprite moves half a unit", [](Scene& s) { s.walker->setY(s.walker->y() + 0.4); }},
        {"a text changes", [](Scene& s) { s.text->setText("乙 345"); }},
        {"an outlined text changes", [](Scene& s) { s.outlined->setText("-12"); }},
        {"a glow changes in place", [](Scene& s) { s.glow->color = 0xff0000; }},
        {"shared pixels change",
         [](Scene& s) {
             s.shared->fillRect(Rect{4, 4, 6, 6}, 0xff00ffff);
         }},
        {"alpha", [](Scene& s) { s.walker->setAlpha(0.5); }},
        {"hidden", [](Scene& s) { s.shape->setVisible(false); }},
        {"shown again", [](Scene& s) { s.shape->setVisible(true); }},
        {"drawn on top", [](Scene& s) { s.root->setChildIndex(s.walker.get(), s.root->numChildren() - 1); }},
        {"removed", [](Scene& s) { s.root->removeChild(s.text); }},
        {"added back", [](Scene& s) { s.root->addChildAt(s.text, 2); }},
        {"scrolled",
         [](Scene& s) {
             s.panel->setScrollRect(Rect{0, 17, 50, 40});
         }},
        {"clip shape moves", [](Scene& s) { s.clip->setX(s.clip->x() + 6); }},
        {"mask picture moves", [](Scene& s) { s.maskPicture->setX(s.maskPicture->x() - 7); }},
        {"zoom 1", [](Scene& s) { s.zoomed->setScale(1.1); }},
        {"zoom 2", [](Scene& s) { s.zoomed->setScale(1.2); }},
        {"zoom 3", [](Scene& s) { s.zoomed->setScale(1.3); }},
        {"zoom holds: its scaled copy is made", [](Scene&) {}},
        {"zoom holds on", [](Scene&) {}, true},
        {"redrawn shape",
         [](Scene& s) {
             s.shape->graphics().clear();
             s.shape->graphics().beginFill(0x4040ff);
             // The circle spans -2 to 22 both ways where the box spanned 0 to 30 by 0 to 20, so
             // the bounds grow on some sides and shrink on another.
             s.shape->graphics().drawCircle(10, 10, 12);
         }},
        {"colour transform",
         [](Scene& s) {
             s.shape->setColorTransform(ColorTransform{0.5, 1, 1, 1, 60, 0, 0, 0});
         }},
        {"root moves", [](Scene& s) { s.root->setX(-2); }},
        {"nothing at the end", [](Scene&) {}, true},
    };

    auto updating = createCairoRenderer(), full = createCairoRenderer();
    // These buffers live through all the frames. What is not copied into shown stays as the
    // previous frame left it, which is how an unreported change comes to light.
    std::vector<uint32_t> drawn(size_t(W) * H), shown(drawn.size()), reference(drawn.size());
    const RenderTarget target{drawn.data(), W, H, W * 4}, fresh{reference.data(), W, H, W * 4};
    std::vector<DamageRect> changed;
    auto frame = [&](const char* what) {
        updating->renderUpdate(*sc.root, target, changed, 0xff101010);
        full->render(*sc.root, fresh, 0xff101010);
        size_t area = 0;
        for (const DamageRect& r : changed) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= W && r.y + r.h <= H) << what;
            // EXPECT_TRUE lets the test run on, so a rectangle outside the frame is skipped here
            // before the copy could overrun the buffers.
            if (r.x < 0 || r.y < 0 || r.x + r.w > W || r.y + r.h > H) continue;
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(&shown[size_t(y) * W + r.x], &drawn[size_t(y) * W + r.x], size_t(r.w) * 4);
            area += size_t(r.w) * size_t(r.h);
        }
        // This catches areas reported too small. Areas reported too large pass it, and are caught
        // by the checks on the returned area.
        EXPECT_TRUE(shown == drawn) << what << ": the changed areas miss a change";
        EXPECT_TRUE(drawn == reference) << what << ": the frame differs from a full drawing";
        return area;
    };
    // shown starts as zeros while the background is 0xff101010, so a pixel left out would differ.
    // The sum being exact also means that no rectangles overlap.
    EXPECT_EQ(frame("first"), size_t(W) * H) << "the first frame is all new";
    for (const Step& step : steps) {
        step.change(sc);
        const size_t area = frame(step.what);
        EXPECT_EQ(updating->stats().unchanged, step.unchanged) << step.what;
        if (step.unchanged) {
            EXPECT_EQ(area, 0u) << step.what;
        }
        if (std::string(step.what) == "a sprite moves") {
            // The limit is an eighth of the frame: fewer than 8000 pixels for a move of 3.75
            // pixels.
            EXPECT_LT(area * 8, size_t(W) * H) << "a small change";
        }
    }
    // Someone else drew into the pixels: all of them come again.
    updating->forgetFrame();
    // The scene has not changed since the last step, which reported no area, so the full area here
    // comes from forgetFrame alone.
    EXPECT_EQ(frame("forgotten"), size_t(W) * H);
}

TEST(FrameDamage, ChangedAreasAreWholeTilesCutToTheFrame) {
    struct Op {
        int x, y, w, h;
        uint64_t what;
    };
    struct Frame {
        const char* what;
        std::vector<Op> ops;
        // Worked out from tiles of 32 by 32. The operation at 90, 60 touches columns 64 and 96 and
        // rows 32 and 64; cut to 100 by 70 that is 36 wide and 38 high.
        std::vector<DamageRect> changed;
    };
    const Op back{0, 0, 100, 70, 1};
    const Frame frames[] = {
        {"nothing to compare with", {back, {40, 40, 10, 10, 2}}, {{0, 0, 100, 70}}},
        {"an operation moves: its old and new tiles", {back, {45, 40, 10, 10, 2}}, {{32, 32, 32, 32}}},
        {"one shown in front of it, cut to the frame",
         {back, {90, 60, 30, 30, 7}, {45, 40, 10, 10, 2}},
         {{64, 32, 36, 38}}},
        {"both go: rows of tiles as few rectangles", {back}, {{32, 32, 68, 32}, {64, 64, 36, 6}}},
        {"the same again", {back}, {}},
    };
    // One object serves all the frames, as each is compared with the one before it; the table's
    // order is part of the test.
    FrameDamage d;
    std::vector<DamageRect> changed;
    for (const Frame& f : frames) {
        d.begin();
        for (const Op& op : f.ops) d.add(op.x, op.y, op.w, op.h, op.what);
        d.finish(100, 70, changed);
        // The vector is reused, so the empty last entry also shows that finish drops the earlier
        // rectangles. The comparison covers their order too.
        EXPECT_EQ(changed, f.changed) << f.what;
    }
}

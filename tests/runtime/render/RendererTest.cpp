// Pixel tests of the cairo renderer on small trees.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "rt/core/Settings.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/PixelCode.h"
#include "rt/render/PixelOps.h"
#include "rt/text/GlyphStrip.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

std::shared_ptr<Shape> box(uint32_t color, double w, double h, double alpha = 1) {
    auto s = make<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

const Rgba kWhite{255, 255, 255, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};

std::array<double, 20> greyMatrix(double g) {
    return {0.3086, g, 0.082, 0, 0, 0.3086, g, 0.082, 0, 0, 0.3086, g, 0.082, 0, 0, 0, 0, 0, 1, 0};
}

// An outlined label is drawn from its glyph strip when it can be (the
// strips' own tests); these tests want it drawn as the filtered group it is.
struct LabelsAsGroups {
    LabelsAsGroups() { glyphstrip::setEnabled(false); }
    ~LabelsAsGroups() { glyphstrip::setEnabled(true); }
    LabelsAsGroups(const LabelsAsGroups&) = delete;
    LabelsAsGroups& operator=(const LabelsAsGroups&) = delete;
};

}  // namespace

TEST_F(RenderFixture, FilledRectangleAtTransformAndAlpha) {
    auto root = make<Sprite>();
    auto holder = make<Sprite>();
    holder->setAlpha(0.5);
    holder->setPosition(5, 7);
    holder->setScale(2);
    root->addChild(holder);
    holder->addChild(box(0xff0000, 10, 10));
    render(*root, 40, 40);
    save("rect");
    // Alpha multiplies down the tree: half red over white.
    EXPECT_RGBA_NEAR(at(6, 8), (Rgba{255, 128, 128, 255}));
    EXPECT_RGBA_NEAR(at(24, 26), (Rgba{255, 128, 128, 255}));
    EXPECT_EQ(at(4, 8), kWhite);
    EXPECT_EQ(at(25, 8), kWhite);
    EXPECT_EQ(at(6, 27), kWhite);

    // A quarter turn about the origin maps (0..10, 0..10) to (-10..0, 0..10).
    holder->setAlpha(1);
    holder->setScale(1);
    holder->setPosition(20, 5);
    holder->setRotation(90);
    render(*root, 40, 40);
    EXPECT_EQ(at(15, 10), kRed);
    EXPECT_EQ(at(21, 10), kWhite);
    EXPECT_EQ(at(15, 16), kWhite);
}

TEST_F(RenderFixture, InvisibleAndTransparentObjectsAreSkipped) {
    auto root = make<Sprite>();
    auto a = root->addChild(box(0xff0000, 10, 10));
    auto b = root->addChild(box(0x0000ff, 10, 10));
    b->setVisible(false);
    render(*root, 10, 10);
    EXPECT_EQ(at(5, 5), kRed);
    a->setAlpha(0);
    render(*root, 10, 10);
    EXPECT_EQ(at(5, 5), kWhite);
}

TEST_F(RenderFixture, EvenOddFillCutsHoles) {
    auto s = make<Shape>();
    s->graphics().beginFill(0x0000ff);
    s->graphics().drawRect(0, 0, 20, 20);
    s->graphics().drawRect(5, 5, 10, 10);
    s->graphics().endFill();
    render(*s, 20, 20);
    EXPECT_EQ(at(2, 2), kBlue);
    EXPECT_EQ(at(10, 10), kWhite);
}

TEST_F(RenderFixture, ScrollRectClipsAndOffsets) {
    auto root = make<Sprite>();
    auto view = make<Sprite>();
    view->addChild(box(0x00ff00, 100, 100));
    auto marker = view->addChild(box(0xff0000, 2, 2));
    marker->setPosition(10, 10);
    view->setScrollRect(Rect{10, 10, 20, 20});
    view->setPosition(5, 5);
    root->addChild(view);
    render(*root, 40, 40);
    save("scrollrect");
    // Content at (10, 10) shows at the field's origin.
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(7, 7), kGreen);
    EXPECT_EQ(at(24, 24), kGreen);
    EXPECT_EQ(at(25, 25), kWhite);
    EXPECT_EQ(at(4, 10), kWhite);
}

TEST_F(RenderFixture, MasksClipToTheirShape) {
    // A one-shape mask (a clip path) and a mask made of two children (a
    // rendered coverage mask) cut the same content.
    for (bool compound : {false, true}) {
        SCOPED_TRACE(compound ? "compound mask" : "shape mask");
        auto root = make<Sprite>();
        auto content = root->addChild(box(0x0000ff, 40, 40));
        std::shared_ptr<DisplayObject> mask;
        if (!compound) {
            auto m = make<Shape>();
            m->graphics().beginFill(0, 0.0);  // a mask's alpha does not matter
            m->graphics().drawRect(10, 10, 10, 10);
            mask = m;
        } else {
            auto m = make<Sprite>();
            auto left = m->addChild(box(0, 5, 10, 0.2));
            left->setPosition(10, 10);
            auto right = m->addChild(box(0, 5, 10));
            right->setPosition(15, 10);
            mask = m;
        }
        root->addChild(mask);
        content->setMask(mask);
        render(*root, 40, 40);
        save(compound ? "mask-compound" : "mask-shape");
        EXPECT_EQ(at(12, 12), kBlue);
        EXPECT_EQ(at(18, 18), kBlue);
        EXPECT_EQ(at(9, 12), kWhite);
        EXPECT_EQ(at(21, 12), kWhite);
        EXPECT_EQ(at(12, 25), kWhite);
    }
}

TEST_F(RenderFixture, MaskOffTheDisplayListFollowsTheMaskedParent) {
    auto root = make<Sprite>();
    auto layer = root->addChild(make<Sprite>());
    layer->setPosition(10, 0);
    auto content = static_cast<Sprite*>(layer.get())->addChild(box(0xff0000, 30, 30));
    auto m = make<Shape>();
    m->graphics().beginFill(0);
    m->graphics().drawCircle(10, 10, 5);
    content->setMask(m);
    render(*root, 40, 40);
    EXPECT_EQ(at(20, 10), kRed);  // circle centre (10, 10) in the layer
    EXPECT_EQ(at(12, 10), kWhite);
    EXPECT_EQ(at(20, 2), kWhite);
}

TEST_F(RenderFixture, GreyMatrixOnContainer) {
    auto root = make<Sprite>();
    auto layer = make<Sprite>();
    root->addChild(layer);
    layer->addChild(box(0xff0000, 10, 10));
    auto blue = layer->addChild(box(0x0000ff, 10, 10));
    blue->setX(10);
    auto white = layer->addChild(box(0xffffff, 10, 10));
    white->setX(20);
    layer->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.6094))});
    render(*root, 40, 10, 0xff000000);
    save("grey");
    EXPECT_RGBA_NEAR(at(5, 5), (Rgba{79, 79, 79, 255}));      // 0.3086 * 255
    EXPECT_RGBA_NEAR(at(15, 5), (Rgba{21, 21, 21, 255}));     // 0.082 * 255
    EXPECT_RGBA_NEAR(at(25, 5), (Rgba{255, 255, 255, 255}));  // sums to 1
    EXPECT_EQ(at(35, 5), (Rgba{0, 0, 0, 255}));

    // The lighter scene grey sums above 1 and saturates.
    layer->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.9))});
    render(*root, 40, 10, 0xff000000);
    EXPECT_RGBA_NEAR(at(5, 5), (Rgba{79, 79, 79, 255}));
    EXPECT_RGBA_NEAR(at(25, 5), (Rgba{255, 255, 255, 255}));
}

TEST_F(RenderFixture, ColourMatricesOfTheWidgetKit) {
    struct Case {
        const char* name;
        std::array<double, 20> m;
        Rgba expected;  // for the colour (100, 60, 20)
    };
    const Case cases[] = {
        {"twice as bright", {2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0}, {200, 120, 40, 255}},
        {"one and a half", {1.5, 0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0, 0, 1, 0}, {150, 90, 30, 255}},
        {"red only", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {200, 0, 0, 255}},
        {"green only", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {0, 60, 0, 255}},
        {"yellow", {2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {200, 120, 0, 255}},
        {"with offsets", {1, 0, 0, 0, 100, 0, 1, 0, 0, 0, 0, 0, 1, 0, -20, 0, 0, 0, 1, 0}, {200, 60, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = box(0x643c14, 10, 10);
        s->setFilters({std::make_shared<ColorMatrixFilter>(c.m)});
        render(*s, 10, 10, 0xff000000);
        EXPECT_RGBA_NEAR(at(5, 5), c.expected);
    }
}

TEST_F(RenderFixture, ColourTransformTintsAndFades) {
    auto s = box(0x808080, 10, 10);
    ColorTransform ct;
    ct.redMultiplier = 0;
    ct.redOffset = 255;
    ct.alphaMultiplier = 0.5;
    s->setColorTransform(ct);
    render(*s, 10, 10, 0xff000000);
    EXPECT_RGBA_NEAR(at(5, 5), (Rgba{128, 64, 64, 255}));
}

TEST_F(RenderFixture, GlowOutlinesText) {
    auto root = make<Sprite>();
    auto tf = make<TextField>();
    tf->setDefaultTextFormat(TextFormat("_sans", 20.0, 0xffffff));
    tf->setAutoSize("left");
    tf->setText("Hi");
    tf->setPosition(4, 4);
    root->addChild(tf);
    render(*root, 60, 40);
    // White text on white: nothing shows without the filter.
    int darkBefore = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) darkBefore += at(x, y).r < 128;
    EXPECT_EQ(darkBefore, 0);

    tf->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    render(*root, 60, 40);
    save("glow-text");
    int dark = 0, darkFar = 0;
    Rect ink = tf->getBounds(nullptr);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            if (at(x, y).r >= 128) continue;
            ++dark;
            if (x < ink.x - 2 || x > ink.right() + 2 || y < ink.y - 2 || y > ink.bottom() + 2) ++darkFar;
        }
    EXPECT_GT(dark, 30);    // an outline around the glyphs
    EXPECT_EQ(darkFar, 0);  // and only close to them
    // The inside of the glyph stem stays white: the outline is behind.
    bool whiteInside = false;
    for (int y = 0; y < 40 && !whiteInside; ++y)
        for (int x = 1; x < 59; ++x)
            if (at(x - 1, y).r < 64 && at(x, y) == kWhite && at(x + 1, y).r < 250) whiteInside = true;
    EXPECT_TRUE(whiteInside);
}

TEST_F(RenderFixture, MirroredBitmap) {
    auto data = std::make_shared<BitmapData>(4, 1, true, 0);
    data->setPixel32(0, 0, 0xffff0000);
    data->setPixel32(1, 0, 0xff00ff00);
    data->setPixel32(2, 0, 0xff0000ff);
    data->setPixel32(3, 0, 0xff000000);
    auto bmp = make<Bitmap>(data);
    bmp->setScaleX(-1);
    bmp->setX(4);
    render(*bmp, 4, 1);
    EXPECT_EQ(at(0, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(1, 0), kBlue);
    EXPECT_EQ(at(2, 0), kGreen);
    EXPECT_EQ(at(3, 0), kRed);

    // Scaled and mirrored: the first frame resamples, later frames blit the
    // cached pre-scaled raster; both look the same.
    bmp->setScaleX(-2);
    bmp->setScaleY(2);
    bmp->setX(8);
    for (int frame = 0; frame < 3; ++frame) {
        render(*bmp, 8, 2);
        EXPECT_EQ(at(0, 1), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(at(3, 0), kBlue);
        EXPECT_EQ(at(4, 1), kGreen);
        EXPECT_EQ(at(7, 0), kRed);
    }
    EXPECT_EQ(renderer_->stats().blits, 1);
    EXPECT_EQ(renderer_->stats().resampled, 0);

    // Changed pixels are seen at once.
    data->setPixel32(3, 0, 0xffffffff);
    render(*bmp, 8, 2);
    EXPECT_EQ(at(0, 0), kWhite);
}

TEST_F(RenderFixture, ClassesDerivedFromDrawingClassesDrawAsTheirBases) {
    struct Picture : Bitmap {
        using Bitmap::Bitmap;
    };
    struct Panel : Sprite {};
    struct Outline : Shape {};
    auto data = std::make_shared<BitmapData>(6, 4, true, 0);
    data->fillRect({0, 0, 6, 4}, 0x80ff0000);
    data->setPixel32(2, 1, 0xff00ff00);
    // A board with a fill of its own, a picture, an outlined box and a
    // label on it, once of the plain classes and once of derived ones.
    auto scene = [&](std::shared_ptr<Sprite> board, std::shared_ptr<Bitmap> picture, std::shared_ptr<Shape> outline) {
        board->graphics().beginFill(0x3366cc, 0.75);
        board->graphics().drawRect(1, 1, 30, 20);
        board->graphics().endFill();
        picture->setBitmapData(data);
        picture->setPosition(3.5, 2);
        picture->setScale(1.5);
        outline->graphics().lineStyle(1, 0x000000);
        outline->graphics().drawRect(10, 8, 12, 9);
        auto label = make<TextField>();
        label->setAutoSize("left");
        label->setText("kind");
        label->setPosition(12, 4);
        board->addChild(picture);
        board->addChild(outline);
        board->addChild(label);
        board->setRotation(5);
        return board;
    };
    render(*scene(make<Sprite>(), make<Bitmap>(), make<Shape>()), 40, 30);
    const std::vector<uint32_t> plain = px_;
    auto derived = scene(make<Panel>(), make<Picture>(), make<Outline>());
    render(*derived, 40, 30);
    EXPECT_EQ(px_, plain);
    // As a mask too: a lone filled box of a derived class clips like a shape.
    auto masked = make<Sprite>();
    auto cover = box(0x00ff00, 40, 30);
    auto hole = make<Outline>();
    hole->graphics().beginFill(0);
    hole->graphics().drawRect(4, 4, 10, 10);
    hole->graphics().endFill();
    masked->addChild(cover);
    masked->addChild(hole);
    cover->setMask(hole);
    render(*masked, 40, 30);
    EXPECT_EQ(at(8, 8), kGreen);
    EXPECT_EQ(at(20, 20), kWhite);
}

TEST_F(RenderFixture, FilteredGroupsAreReusedUntilTheirSubtreeChanges) {
    const LabelsAsGroups groups;
    auto root = make<Sprite>();
    auto label = make<TextField>();
    label->setAutoSize("left");
    label->setText("name");
    label->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 100)});
    root->addChild(label);
    render(*root, 80, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 1);
    label->setX(10);  // moving does not redraw the group
    render(*root, 80, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 0);
    EXPECT_EQ(renderer_->stats().groupsReused, 1);
    label->setText("other");
    render(*root, 80, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 1);
    // A filter changed in place (the flicker effects do that) is noticed.
    std::static_pointer_cast<GlowFilter>(label->filters()[0])->blurX = 6;
    render(*root, 80, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 1);

    // Grey filter on a container: a moving child redraws the group.
    auto layer = make<Sprite>();
    auto child = layer->addChild(box(0xff0000, 5, 5));
    layer->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.9))});
    root->addChild(layer);
    render(*root, 80, 30);
    render(*root, 80, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 0);
    child->setX(20);
    render(*root, 80, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 1);
    EXPECT_RGBA_NEAR(at(22, 2), (Rgba{79, 79, 79, 255}));
}

TEST_F(RenderFixture, AnimationFramesAreScaledAtFirstSightAndKeptWhileTheyLive) {
    std::vector<std::shared_ptr<BitmapData>> frames;
    for (int i = 0; i < 8; ++i) {
        frames.push_back(std::make_shared<BitmapData>(20, 20, true, 0xff000000u | uint32_t(i * 30) << 16));
        frames.back()->setCacheHint(BitmapData::CacheHint::AnimationFrame);
    }
    auto root = make<Sprite>();
    auto unit = root->addChild(make<Bitmap>(frames[0], true));
    unit->setScale(1.5);
    auto& bmp = static_cast<Bitmap&>(*unit);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 8; ++i) {
            bmp.setBitmapData(frames[size_t(i)]);
            render(*root, 40, 40);
            EXPECT_EQ(renderer_->stats().resampled, 0) << "frame " << i;  // never waits for a second sighting
            EXPECT_EQ(renderer_->stats().rastersMade, pass == 0 ? 1 : 0);
            EXPECT_EQ(renderer_->stats().cacheHits, pass == 0 ? 0 : 1);
            EXPECT_RGBA_NEAR(at(15, 15), (Rgba{i * 30, 0, 0, 255}));
        }
    }
    // The clip rests on one frame for a while: the others stay.
    bmp.setBitmapData(frames[0]);
    for (int f = 0; f < 200; ++f) render(*root, 40, 40);
    bmp.setBitmapData(frames[5]);
    render(*root, 40, 40);
    EXPECT_EQ(renderer_->stats().cacheHits, 1);
    EXPECT_EQ(renderer_->stats().rastersMade, 0);
    // A frame that dies takes its raster with it.
    size_t before = renderer_->stats().cacheBytes;
    frames.pop_back();
    for (int f = 0; f < 8; ++f) render(*root, 40, 40);
    EXPECT_EQ(renderer_->stats().cacheBytes, before - 30 * 30 * 4);
}

TEST_F(RenderFixture, FilteredGroupIsReusedWhileItMovesAcrossTheEdge) {
    const LabelsAsGroups groups;
    auto root = make<Sprite>();
    auto label = make<TextField>();
    label->setAutoSize("left");
    label->setText("edge");
    label->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 100)});
    label->setX(-20);
    root->addChild(label);
    render(*root, 60, 30);
    EXPECT_EQ(renderer_->stats().groupsRendered, 1);
    for (int x = -18; x < 10; x += 3) {
        label->setX(x);
        render(*root, 60, 30);
        EXPECT_EQ(renderer_->stats().groupsRendered, 0) << "at " << x;
        EXPECT_EQ(renderer_->stats().groupsReused, 1);
    }
    // What shows is what a fresh renderer draws.
    std::vector<uint32_t> reused = px_;
    renderer_ = createCairoRenderer();
    render(*root, 60, 30);
    EXPECT_EQ(reused, px_);
}

TEST_F(RenderFixture, ContainersOutsideTheClipAreSkippedWhole) {
    auto root = make<Sprite>();
    auto list = make<Sprite>();
    list->setScrollRect(Rect{0, 0, 40, 30});
    root->addChild(list);
    std::vector<std::shared_ptr<Sprite>> rows;
    for (int i = 0; i < 200; ++i) {
        auto row = make<Sprite>();
        row->addChild(box(i % 2 ? 0xff0000 : 0x0000ff, 40, 10));
        row->addChild(box(0x00ff00, 5, 5));
        row->setY(i * 10);
        list->addChild(row);
        rows.push_back(row);
    }
    render(*root, 40, 30);
    EXPECT_EQ(renderer_->stats().culled, 197);  // the rows it does not show, without their children
    EXPECT_EQ(at(20, 15), kRed);
    // Scrolled, and a row far below brought up: bounds follow at once.
    list->setScrollRect(Rect{0, 1000, 40, 30});
    rows[3]->setY(1010);
    rows[3]->addChild(box(0xffffff, 40, 10));
    list->setChildIndex(rows[3].get(), 199);
    render(*root, 40, 30);
    EXPECT_EQ(renderer_->stats().culled, 196);
    EXPECT_EQ(at(20, 5), kBlue);    // row 100
    EXPECT_EQ(at(20, 15), kWhite);  // row 3, on top of row 101
}

TEST_F(RenderFixture, ScaleTweensAreDrawnWithoutFillingTheCache) {
    // Soft stripes, so that the resampling shows.
    auto data = std::make_shared<BitmapData>(200, 100, false, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            data->setPixel32(x, y, 0xff000000u | uint32_t((x * 5) % 256) << 16 | uint32_t(y * 2));
    auto root = make<Sprite>();
    auto pic = root->addChild(make<Bitmap>(data, true));
    for (int frame = 0; frame < 12; ++frame) {
        pic->setScale(0.2 + 0.02 * frame);  // shrinking: drawn from a level of the picture
        render(*root, 100, 60);
        if (frame >= 2) {
            EXPECT_EQ(renderer_->stats().scaledBuilt, 0) << frame;
        }
    }
    EXPECT_LT(renderer_->stats().cacheBytes, size_t(200 * 100 * 4));  // a level, no copy per scale
    // What a level gives is what filtering the whole picture gives, nearly.
    std::vector<uint32_t> tween = px_;
    auto fresh = createCairoRenderer();
    std::vector<uint32_t> direct(tween.size());
    fresh->render(*root, RenderTarget{direct.data(), 100, 60, 400}, 0xffffffff);
    int worst = 0;
    for (size_t i = 0; i < tween.size(); ++i)
        for (int c = 0; c < 24; c += 8)
            worst = std::max(worst, std::abs(int((tween[i] >> c) & 0xff) - int((direct[i] >> c) & 0xff)));
    EXPECT_LE(worst, 24);
    // Once the scale rests, the copy is made.
    render(*root, 100, 60);
    render(*root, 100, 60);
    EXPECT_EQ(renderer_->stats().cacheHits, 1);

    // One picture shown at several resting scales is no tween.
    auto icons = make<Sprite>();
    for (double scale : {0.5, 0.75, 1.25}) icons->addChild(make<Bitmap>(data, true))->setScale(scale);
    for (int frame = 0; frame < 3; ++frame) render(*icons, 100, 60);
    EXPECT_EQ(renderer_->stats().cacheHits, 3);
}

// A greyed layer whose content changes every frame is drawn straight onto
// the frame and greyed there, giving the pixels of its greyed raster (the
// same layer kept as a bitmap always takes its raster), at whole and half
// positions, while it changes (making no raster) and once it holds still.
TEST_F(RenderFixture, AChangingGreyedLayerIsGreyedInPlace) {
    // A scene larger than the frame (its raster is cut to the frame).
    auto data = std::make_shared<BitmapData>(600, 400, false, 0);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) data->setPixel32(x, y, 0xff000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256));
    auto root = make<Sprite>();
    root->setScale(1.5);
    auto layer = root->addChild(make<Sprite>());
    auto& scene = static_cast<Sprite&>(*layer);
    scene.addChild(make<Bitmap>(data, true));
    std::vector<std::shared_ptr<DisplayObject>> walkers;
    for (int i = 0; i < 4; ++i) walkers.push_back(scene.addChild(box(0x30c030 + uint32_t(i) * 0x400000, 12, 20)));
    layer->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.6094))});
    auto kept = createCairoRenderer();
    std::vector<uint32_t> raster(size_t(300) * 180);
    for (int frame = 0; frame < 10; ++frame) {
        const bool walking = frame < 7;
        for (size_t i = 0; i < walkers.size(); ++i)
            if (walking) walkers[i]->setPosition(20 + frame * 3.5 + double(i) * 40, 30 + double(i) * 15);
        layer->setX(-double(frame % 3));
        layer->setCacheAsBitmap(false);
        render(*root, 300, 180);
        const RenderStats stats = renderer_->stats();
        layer->setCacheAsBitmap(true);
        kept->render(*root, RenderTarget{raster.data(), 300, 180, 300 * 4}, 0xffffffff);
        EXPECT_TRUE(px_ == raster) << "frame " << frame;
        if (walking && frame > 0) {
            EXPECT_LT(stats.blits, kept->stats().blits) << "the greyed raster is not copied, frame " << frame;
            EXPECT_EQ(stats.rastersMade, 0) << "no raster is made while the layer changes, frame " << frame;
        }
    }
}

// A layer larger than its window, kept as a raster (cacheAsBitmap), under
// a scroll rectangle that starts within a pixel (15 units at 1.5): where
// the layer's own edge meets the window's, the kept raster shows what the
// layer drawn straight shows (half the pixel, not a quarter), as the window
// scrolls and comes back.
TEST_F(RenderFixture, ALayerKeptAsARasterUnderAClipWithinAPixelKeepsItsEdges) {
    auto root = make<Sprite>();
    root->setScale(1.5);
    auto window = make<Sprite>();
    window->setPosition(15, 15);
    root->addChild(window);
    auto layer = make<Shape>();
    layer->graphics().beginFill(0x2060c0);
    layer->graphics().drawRoundRect(0, 0, 500, 400, 30);
    layer->graphics().endFill();
    window->addChild(layer);
    auto kept = createCairoRenderer();
    std::vector<uint32_t> raster(size_t(360) * 300);
    for (const Rect& view :
         {Rect{0, 0, 200, 160}, Rect{40.25, 10.5, 200, 160}, Rect{300, 240, 200, 160}, Rect{0, 0, 200, 160}}) {
        window->setScrollRect(view);
        for (int frame = 0; frame < 2; ++frame) {
            layer->setCacheAsBitmap(false);
            render(*root, 360, 300);
            layer->setCacheAsBitmap(true);
            kept->render(*root, RenderTarget{raster.data(), 360, 300, 360 * 4}, 0xffffffff);
            int most = 0;
            size_t first = 0;
            for (size_t i = 0; i < raster.size(); ++i)
                for (int shift = 0; shift < 32; shift += 8) {
                    const int d = std::abs(int(raster[i] >> shift & 0xff) - int(px_[i] >> shift & 0xff));
                    if (d > most) {
                        most = d;
                        first = i;
                    }
                }
            EXPECT_LE(most, 1) << "window at " << view.x << "," << view.y << ", frame " << frame << ": at "
                               << first % 360 << "," << first / 360 << std::hex << " kept " << raster[first]
                               << ", drawn straight " << px_[first];
        }
    }
    EXPECT_GT(kept->stats().groupsReused, 0) << "the raster is kept";
}

// A picture under a scroll rectangle whose left and right edges lie within
// pixels (as the camera's last half pixel does), over a translucent one
// behind: every byte of the frame is what cairo puts there, the whole
// pixels copied and the two cut columns filled with SOURCE through the
// clip, for each 256th of a pixel cairo holds the edges in.
TEST_F(RenderFixture, APictureCutWithinAPixelHasTheBytesCairoPutsThroughTheClip) {
    constexpr int W = 24, H = 6;
    uint32_t seed = 7;
    auto noise = [&seed](int w, int h, bool opaque) {
        auto d = std::make_shared<BitmapData>(w, h, !opaque, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const uint32_t a = opaque ? 255 : seed >> 24;
                d->setPixel32(x, y, a << 24 | (seed >> 8 & 0xffffff));
            }
        return d;
    };
    auto root = make<Sprite>();
    auto behind = noise(W, H, false);
    root->addChild(make<Bitmap>(behind));
    auto window = make<Sprite>();
    auto picture = noise(W, H, true);
    window->addChild(make<Bitmap>(picture));
    root->addChild(window);
    auto wrapped = [](BitmapData& d) {
        return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(d.data()), CAIRO_FORMAT_ARGB32,
                                                   d.width(), d.height(), d.width() * 4);
    };
    for (int k = 1; k < 256; ++k) {
        const double left = 2 + (256 - k) / 256.0, right = W - 3 + k / 256.0;
        // The window at its left edge; its content at whole pixels.
        window->setX(left);
        window->setScrollRect(Rect{left, 0, right - left, double(H)});
        render(*root, W, H, 0);
        std::vector<uint32_t> expected(size_t(W) * H, 0);
        cairo_surface_t* frame = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(expected.data()),
                                                                     CAIRO_FORMAT_ARGB32, W, H, W * 4);
        cairo_surface_t* back = wrapped(*behind);
        cairo_surface_t* front = wrapped(*picture);
        cairo_t* cr = cairo_create(frame);
        cairo_set_source_surface(cr, back, 0, 0);
        cairo_paint(cr);
        cairo_rectangle(cr, left, 0, right - left, H);
        cairo_clip(cr);
        cairo_set_source_surface(cr, front, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(cr, 3, 0, W - 6, H);
        cairo_fill(cr);
        cairo_rectangle(cr, 2, 0, 1, H);
        cairo_rectangle(cr, W - 3, 0, 1, H);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(front);
        cairo_surface_destroy(back);
        cairo_surface_destroy(frame);
        int differ = 0;
        for (size_t i = 0; i < expected.size(); ++i) differ += px_[i] != expected[i];
        EXPECT_EQ(differ, 0) << "edges " << left << " and " << right;
    }
}

TEST_F(RenderFixture, AnOpaqueBackdropOverTheWholeFrameReplacesTheBackgroundFill) {
    auto root = make<Sprite>();
    auto holder = root->addChild(make<Sprite>());
    auto back =
        static_cast<Sprite&>(*holder).addChild(make<Bitmap>(std::make_shared<BitmapData>(20, 20, false, 0xff00ff00)));
    auto front = root->addChild(box(0xff0000, 4, 4, 0.5));
    for (double cover : {1.2, 0.99}) {  // beyond every edge, then short of the right and bottom ones
        SCOPED_TRACE(cover);
        px_.assign(400, 0x12345678u);  // what a skipped fill would leave
        back->setScale(cover * 1.0);
        back->setPosition(cover > 1 ? -1.5 : 0, cover > 1 ? -1.5 : 0);
        renderer_->render(*root, RenderTarget{px_.data(), 20, 20, 80}, 0xff0000ff);
        w_ = h_ = 20;
        EXPECT_EQ(at(10, 10), kGreen);
        EXPECT_RGBA_NEAR(at(1, 1), (Rgba{128, 127, 0, 255}));  // half red over green
        if (cover < 1) {
            EXPECT_GT(at(19, 19).b, 50);  // the background shows through the partly covered pixel
        } else {
            EXPECT_EQ(at(19, 19), kGreen);
        }
    }
    (void)front;

    // Under a greyed layer the backdrop covers the frame all the same.
    back->setScale(1.2);
    back->setPosition(-1.5, -1.5);
    holder->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.6094))});
    for (int frame = 0; frame < 2; ++frame) {
        px_.assign(400, 0x12345678u);
        renderer_->render(*root, RenderTarget{px_.data(), 20, 20, 80}, 0xff0000ff);
        EXPECT_EQ(at(19, 19), (Rgba{155, 155, 155, 255})) << "frame " << frame;  // 0.6094 * 255, greyed green
    }
    holder->setFilters({});

    // Edge to edge, in whole pixels however it is drawn (a copy at rest, a
    // resampling while it moves).
    back->setPosition(0, 0);
    for (double scale : {6.4, 6.41, 6.4}) {
        SCOPED_TRACE(scale);
        back->setScale(scale);  // 20 * 6.4 = 128
        px_.assign(128 * 128, 0x12345678u);
        renderer_->render(*root, RenderTarget{px_.data(), 128, 128, 512}, 0xff0000ff);
        w_ = h_ = 128;
        EXPECT_EQ(at(127, 127), kGreen);
        EXPECT_EQ(at(0, 127), kGreen);
    }
}

// Pictures with alpha are put over the frame by the renderer itself, with
// pixman's arithmetic: the small ones on every processor, any size where the
// vector code runs. The frame must hold the bytes cairo would have put there
// (the portable code leaves the large ones to cairo).
TEST_F(RenderFixture, PicturesWithAlphaOfAnySizeGiveCairosBytes) {
    auto speckled = [](int w, int h, uint32_t seed) {
        auto b = std::make_shared<BitmapData>(w, h, true, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const uint32_t a = (x + y) % 7 == 0 ? 0 : (x * 5 + y) % 11 == 0 ? 255 : seed >> 24;
                b->setPixel32(x, y, a << 24 | (seed >> 4 & 0xffffff));
            }
        return b;
    };
    auto root = make<Sprite>();
    root->addChild(make<Bitmap>(std::make_shared<BitmapData>(360, 340, false, 0xff204060)));
    root->addChild(box(0xffffff, 360, 60, 0.5));  // a band that is not opaque
    auto small = root->addChild(make<Bitmap>(speckled(40, 30, 7)));
    auto large = root->addChild(make<Bitmap>(speckled(300, 290, 11)));
    small->setPosition(5, 7);
    large->setPosition(33, 21);
    for (double alpha : {1.0, 0.6}) {
        SCOPED_TRACE(alpha);
        small->setAlpha(alpha);
        large->setAlpha(alpha);
        std::vector<std::vector<uint32_t>> frames;
        for (bool portable : {false, true}) {
            setPortablePixelCode(portable);
            auto renderer = createCairoRenderer();
            frames.emplace_back(size_t(360) * 340, 0x12345678u);
            renderer->render(*root, RenderTarget{frames.back().data(), 360, 340, 360 * 4}, 0xff0000ff);
            setPortablePixelCode(false);
        }
        EXPECT_TRUE(frames[0] == frames[1]);
    }
}

TEST_F(RenderFixture, AGreyedLayerThatOnlyScrollsIsCopiedNotDrawnAgain) {
    // A layer three screens wide (too large to be drawn whole at once).
    auto root = make<Sprite>();
    auto layer = root->addChild(make<Sprite>());
    for (int i = 0; i < 12; ++i) {
        auto tile = static_cast<Sprite&>(*layer).addChild(box(i % 2 ? 0xff0000 : 0x00ff00, 100, 300));
        tile->setX(i * 100);
    }
    layer->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.6094))});
    int drawn = 0;
    for (int x = 0; x > -600; x -= 30) {
        layer->setX(x);
        render(*root, 400, 300);
        drawn += renderer_->stats().groupsRendered;
    }
    EXPECT_EQ(drawn, 2);  // clipped at first; whole once it is seen to scroll
    std::vector<uint32_t> copied = px_;
    renderer_ = createCairoRenderer();
    render(*root, 400, 300);
    EXPECT_EQ(copied, px_);
    EXPECT_RGBA_NEAR(at(10, 150), (Rgba{79, 79, 79, 255}));  // a red tile, greyed
}

TEST_F(RenderFixture, APictureTooLargeToKeepScaledIsKeptInTilesOfWhatShows) {
    Settings::get().set("render.cacheMB", "16");  // whole copies up to 4 MB
    auto renderer = createCairoRenderer();
    Settings::get().set("render.cacheMB", "");
    auto data = std::make_shared<BitmapData>(1000, 1000, false, 0);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x)
            data->setPixel32(x, y, 0xff000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256));
    auto root = make<Sprite>();
    auto map = root->addChild(make<Bitmap>(data, true));
    map->setScale(1.5);  // 9 MB scaled
    std::vector<uint32_t> px(size_t(300) * 200), whole(px.size());
    RenderTarget target{px.data(), 300, 200, 1200};
    int made = 0;
    for (int frame = 0; frame < 6; ++frame) {
        map->setX(-60.0 * frame);  // scrolling over it
        renderer->render(*root, target);
        made += renderer->stats().scaledBuilt;
        EXPECT_EQ(renderer->stats().resampled, 0);
    }
    EXPECT_EQ(made, 2);  // the first tile, then its neighbour as it comes in
    EXPECT_LE(renderer->stats().cacheBytes, size_t(2) << 20);
    // The same pixels as a whole copy.
    auto roomy = createCairoRenderer();
    roomy->render(*root, RenderTarget{whole.data(), 300, 200, 1200});
    EXPECT_EQ(px, whole);
}

TEST_F(RenderFixture, BlurSpreadsAndKeepsTotalCoverage) {
    std::vector<uint8_t> plane(21 * 1, 0);
    plane[10] = 200;
    blurPlane(plane.data(), 21, 1, 4, 1, 1);
    int sum = 0;
    for (auto v : plane) sum += v;
    EXPECT_NEAR(sum, 200, 4);
    EXPECT_GT(plane[8], 0);
    EXPECT_EQ(plane[5], 0);
    // A box of 1 or less changes nothing.
    std::vector<uint8_t> same = {0, 255, 0};
    blurPlane(same.data(), 3, 1, 1, 1, 3);
    EXPECT_EQ(same, (std::vector<uint8_t>{0, 255, 0}));
}

TEST_F(RenderFixture, StageWithGreyedSceneAndDimmedBoard) {
    Stage stage(60, 30);
    auto scene = make<Sprite>();
    scene->addChild(box(0xff0000, 60, 30));
    stage.addChild(scene);
    auto dim = stage.addChild(box(0x000000, 60, 30, 0.5));
    auto board = stage.addChild(box(0x0000ff, 20, 10));
    board->setPosition(20, 10);
    scene->setFilters({std::make_shared<ColorMatrixFilter>(greyMatrix(0.9))});
    render(stage, 60, 30);
    save("stage");
    EXPECT_RGBA_NEAR(at(2, 2), (Rgba{39, 39, 39, 255}));  // grey 79, dimmed by half
    EXPECT_EQ(at(30, 15), kBlue);
}

TEST_F(RenderFixture, DrawIntoBitmapData) {
    renderer_->installDrawHook();
    auto s = box(0x00ff00, 4, 4);
    s->setPosition(100, 100);  // the source's own placement is not used
    BitmapData target(8, 8, true, 0);
    target.draw(*s, Matrix::translation(2, 2));
    EXPECT_EQ(target.getPixel32(3, 3), 0xff00ff00u);
    EXPECT_EQ(target.getPixel32(0, 0), 0u);
    EXPECT_EQ(target.getPixel32(6, 6), 0u);
}

TEST_F(RenderFixture, BitmapFillAndLines) {
    auto tile = std::make_shared<BitmapData>(2, 2, false, 0xff0000ff);
    tile->setPixel32(0, 0, 0xffff0000);
    auto s = make<Shape>();
    s->graphics().beginBitmapFill(tile);
    s->graphics().drawRect(0, 0, 8, 8);
    s->graphics().endFill();
    s->graphics().lineStyle(2, 0x00ff00);
    s->graphics().moveTo(0, 12);
    s->graphics().lineTo(8, 12);
    render(*s, 10, 16);
    EXPECT_EQ(at(4, 4), kRed);  // the tile repeats
    EXPECT_EQ(at(5, 5), kBlue);
    EXPECT_EQ(at(4, 12), kGreen);
    EXPECT_EQ(at(4, 14), kWhite);
}

TEST_F(RenderFixture, RasterCachesStayWithinTheirBudget) {
    Settings::get().set("render.cacheMB", "16");
    auto renderer = createCairoRenderer();
    Settings::get().set("render.cacheMB", "");
    auto root = make<Sprite>();
    for (int i = 0; i < 8; ++i) {
        auto b = root->addChild(make<Bitmap>(std::make_shared<BitmapData>(600, 600, false, 0xff102030u + i)));
        b->setScale(1.5);  // 3.1 MB pre-scaled each
    }
    std::vector<uint32_t> px(size_t(100) * 100);
    for (int frame = 0; frame < 3; ++frame) renderer->render(*root, RenderTarget{px.data(), 100, 100, 400});
    const RenderStats& s = renderer->stats();
    EXPECT_EQ(s.cacheBytes, s.cacheRasters * 900 * 900 * 4);  // every byte counted
    EXPECT_EQ(s.cacheRasters, 5u);
    EXPECT_EQ(s.rastersMade, 0);  // the ones left out are drawn directly, not made again
    EXPECT_EQ(s.cacheHits, 5);
}

TEST_F(RenderFixture, FlattenedObjectsDrawNothingAndSpoilNothing) {
    auto root = make<Sprite>();
    auto flat = root->addChild(box(0x0000ff, 10, 10));
    flat->setScaleX(0);
    auto masked = root->addChild(box(0x0000ff, 10, 10));
    auto m = make<Shape>();
    m->graphics().beginFill(0);
    m->graphics().drawRect(0, 0, 10, 10);
    m->setScaleY(0);
    root->addChild(m);
    masked->setMask(m);
    auto glow = root->addChild(box(0xff0000, 10, 10));
    glow->setX(10);
    glow->setFilters({std::make_shared<GlowFilter>(0x00ff00, 1, 1e9, 1e9, 1, 15)});  // absurd sizes
    render(*root, 20, 10);
    EXPECT_EQ(at(5, 5), kWhite);
    EXPECT_EQ(at(15, 5), kRed);  // later objects still draw
}

// A glow that swings (its filter changed in place every frame, as the
// flickers and glow tweens do) while what it glows around holds keeps a
// raster for each look it shows, so its second swing copies them; each
// frame holds what a fresh renderer draws. A change of the content, or a
// group too large for it, draws as before.
TEST_F(RenderFixture, ASwingingGlowKeepsARasterForEachOfItsLooks) {
    constexpr int w = 120, h = 80;
    auto root = make<Sprite>();
    root->addChild(box(0x204060, w, h));
    auto button = make<Sprite>();
    button->addChild(box(0xffc040, 24, 20));
    auto glow = std::make_shared<GlowFilter>(0xffff00, 0.9, 2, 2, 2);
    button->setFilters({glow});
    root->addChild(button)->setPosition(30.25, 20.5);
    std::vector<uint32_t> px(size_t(w) * h, 0), ref(px.size(), 0);
    auto expectFresh = [&](const std::string& what) {
        renderer_->render(*root, RenderTarget{px.data(), w, h, w * 4}, 0xffffffff);
        auto fresh = createCairoRenderer();
        fresh->render(*root, RenderTarget{ref.data(), w, h, w * 4}, 0xffffffff);
        EXPECT_TRUE(px == ref) << what;
    };
    const double swing[] = {2, 3, 4.5, 6, 4.5, 3};
    for (int round = 0; round < 3; ++round)
        for (double blur : swing) {
            glow->blurX = glow->blurY = blur;
            glow->strength = 1 + blur / 3;
            expectFresh("round " + std::to_string(round) + ", blur " + std::to_string(blur));
            if (round == 2) {
                EXPECT_EQ(renderer_->stats().groupsRendered, 0) << "blur " << blur;
                EXPECT_EQ(renderer_->stats().groupsReused, 1) << "blur " << blur;
            }
        }
    // The content changes mid-swing: drawn again, and kept again.
    button->addChild(box(0x00ff00, 4, 4))->setPosition(3, 3);
    for (int round = 0; round < 3; ++round)
        for (double blur : swing) {
            glow->blurX = glow->blurY = blur;
            expectFresh("changed, round " + std::to_string(round) + ", blur " + std::to_string(blur));
            if (round == 0 && blur == swing[0]) {
                EXPECT_EQ(renderer_->stats().groupsRendered, 1);
            }
            if (round == 2) {
                EXPECT_EQ(renderer_->stats().groupsReused, 1) << "changed, blur " << blur;
            }
        }
    // A group larger than a small raster keeps one look.
    button->setScale(12);
    for (int round = 0; round < 2; ++round)
        for (double blur : swing) {
            glow->blurX = glow->blurY = blur;
            expectFresh("large, round " + std::to_string(round) + ", blur " + std::to_string(blur));
            if (round == 1) {
                EXPECT_EQ(renderer_->stats().groupsRendered, 1) << "large, blur " << blur;
            }
        }
}

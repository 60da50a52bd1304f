// Short texts laid out and drawn from glyph strips against the same texts
// laid out and drawn by pango (and outlined by the glow filter): metrics,
// pictures and whole frames must be the same, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Filters.h"
#include "rt/display/Sprite.h"
#include "rt/render/PixelCode.h"
#include "rt/render/Renderer.h"
#include "rt/text/GlyphStrip.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

struct Look {
    double size;
    bool bold, italic;
    uint32_t color;
};

const Look kLooks[] = {{12, false, false, 0xffffff}, {14, true, false, 0xffe060},  {18, false, false, 0xff3030},
                       {20, false, true, 0x30ff60},  {13, false, false, 0x000000}, {24, true, false, 0xffffff}};

const char* const kTexts[] = {"-1234",   "+56",      "0",     "资源 12345", "9,870",     "12:05",
                              "3/10",    "100%",     "(7)",   " 8 ",        "1.5",       "暴击 -999",
                              "11111",   "40404",    "Lv.25", "Gold 1234",  "Commander", "Wave 7/10",
                              "HP -999", "AVAToWaY", "Tj",    "fi ff",      "Tj 等级",   "等级 fi"};

// A field as the widget kit makes its labels; strips on or off while it
// lays out and draws.
std::shared_ptr<TextField> label(const std::string& text, const Look& look, bool strips, bool outline) {
    glyphstrip::setEnabled(strips);
    auto t = make<TextField>();
    TextFormat f("宋体", look.size, look.color, look.bold, look.italic);
    t->setDefaultTextFormat(f);
    t->setAutoSize("left");
    t->setMouseEnabled(false);
    t->setText(text);
    if (outline) t->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    t->textWidth();
    glyphstrip::setEnabled(true);
    return t;
}

// "" when the pictures are the same, else how they differ.
std::string difference(const TextRaster& a, const TextRaster& b) {
    if (!a.image || !b.image) return a.image || b.image ? "one picture is missing" : "";
    const BitmapData &x = *a.image, &y = *b.image;
    if (x.width() != y.width() || x.height() != y.height() || a.x != b.x || a.y != b.y) return "placed apart";
    int differ = 0, worst = 0;
    for (size_t i = 0; i < size_t(x.width()) * size_t(x.height()); ++i)
        if (x.data()[i] != y.data()[i]) {
            ++differ;
            for (int k = 0; k < 32; k += 8)
                worst = std::max(worst, std::abs(int((x.data()[i] >> k) & 255) - int((y.data()[i] >> k) & 255)));
        }
    return differ ? std::to_string(differ) + " pixels differ, by up to " + std::to_string(worst) : "";
}

// One side of a comparison: a root, the fields on it, a renderer and the
// frame of width x height it draws.
struct Side {
    std::shared_ptr<Sprite> root = make<Sprite>();
    std::vector<std::shared_ptr<TextField>> fields;
    std::unique_ptr<Renderer> renderer = createCairoRenderer();
    int width, height;
    std::vector<uint32_t> px;
    Side(int w, int h) : width(w), height(h), px(size_t(w) * size_t(h)) {}
    void render(uint32_t background) {
        renderer->render(*root, RenderTarget{px.data(), width, height, width * 4}, background);
    }
};

class GlyphStripTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }
    void TearDown() override {
        glyphstrip::setEnabled(true);
        setPortablePixelCode(false);
    }
};

}  // namespace

TEST_F(GlyphStripTest, MetricsAndPicturesAreThoseOfTheLayout) {
    for (const Look& look : kLooks) {
        for (const char* text : kTexts) {
            auto strip = label(text, look, true, false), layout = label(text, look, false, false);
            const std::string what = std::string(text) + " at " + std::to_string(look.size);
            EXPECT_EQ(strip->textWidth(), layout->textWidth()) << what;
            EXPECT_EQ(strip->textHeight(), layout->textHeight()) << what;
            EXPECT_EQ(strip->boxWidth(), layout->boxWidth()) << what;
            EXPECT_EQ(strip->boxHeight(), layout->boxHeight()) << what;
            EXPECT_EQ(strip->numLines(), 1) << what;
            for (double scale : {1.0, 1.5, 2.25, 1.6, 4500.0 / 4096})
                EXPECT_EQ(difference(strip->raster(scale, scale), layout->raster(scale, scale)), "")
                    << what << " at scale " << scale;
        }
    }
    // What asks for the layout itself still gets it.
    auto strip = label("12345", kLooks[0], true, false), layout = label("12345", kLooks[0], false, false);
    EXPECT_EQ(strip->getCharIndexAtPoint(20, 8), layout->getCharIndexAtPoint(20, 8));
    EXPECT_EQ(strip->getCharBoundaries(3)->x, layout->getCharBoundaries(3)->x);
}

TEST_F(GlyphStripTest, CentredAndRightAlignedTextInAFixedBox) {
    for (const char* align : {"center", "right"}) {
        std::shared_ptr<TextField> fields[2];
        for (bool strips : {true, false}) {
            glyphstrip::setEnabled(strips);
            auto t = make<TextField>();
            TextFormat f("宋体", 16, 0xffffff);
            f.align = parseTextAlign(align);
            t->setDefaultTextFormat(f);
            t->setWidth(83.3);
            t->setHeight(24);
            t->setText("-4321");
            fields[strips] = t;
        }
        glyphstrip::setEnabled(true);
        for (double scale : {1.0, 1.5})
            EXPECT_EQ(difference(fields[1]->raster(scale, scale), fields[0]->raster(scale, scale)), "") << align;
    }
}

// Outlined numbers over a background, drawn by the renderer from strips
// (no group drawn) and as filtered groups: the frames are the same, at
// whole, half and odd positions, moving and changing, with both pixel codes.
TEST_F(GlyphStripTest, OutlinedNumbersDrawAsTheirFilteredGroups) {
    for (bool portable : {false, true}) {
        setPortablePixelCode(portable);
        Side sides[2] = {Side(400, 240), Side(400, 240)};
        for (int s = 0; s < 2; ++s) {
            sides[s].root->setScale(1.5);
            auto bg = make<Sprite>();
            bg->graphics().beginFill(0x406080);
            bg->graphics().drawRect(0, 0, 400, 240);
            sides[s].root->addChild(bg);
            for (int i = 0; i < 12; ++i) {
                const Look& look = kLooks[size_t(i) % std::size(kLooks)];
                auto t = label(kTexts[size_t(i)], look, s == 0, true);
                t->setPosition(-10 + (i % 4) * 70.25, 5 + (i / 4) * 50.5 + (i % 3) * 0.33);
                sides[s].root->addChild(t);
                sides[s].fields.push_back(t);
            }
        }
        for (int frame = 0; frame < 12; ++frame) {
            for (int s = 0; s < 2; ++s) {
                Side& side = sides[s];
                for (size_t i = 0; i < side.fields.size(); ++i) {
                    auto& t = side.fields[i];
                    t->setY(t->y() - 0.7);  // rising
                    if ((frame + int(i)) % 4 == 0) {
                        glyphstrip::setEnabled(s == 0);
                        const char* word = i % 3 == 0 ? "Gold " : i % 3 == 1 ? "Lv." : "-";
                        t->setText(word + std::to_string((frame * 37 + int(i) * 101) % 9000 + 10));
                        t->textWidth();
                        glyphstrip::setEnabled(true);
                    }
                }
                side.render(0xff000000);
            }
            EXPECT_EQ(sides[0].renderer->stats().groupsRendered + sides[0].renderer->stats().groupsReused, 0)
                << "drawn from the strips";
            EXPECT_GT(sides[1].renderer->stats().groupsRendered + sides[1].renderer->stats().groupsReused, 0);
            ASSERT_TRUE(sides[0].px == sides[1].px) << "frame " << frame << (portable ? " (portable code)" : "");
        }
    }
}

// Numbers under outlines of every kind the game gives its labels (colour,
// alpha, reach, strength, several passes), rewritten every frame, drawn by
// the renderer from the strips and as filtered groups: the same frames.
TEST_F(GlyphStripTest, NumbersUnderEachOutlineDrawAsTheirFilteredGroups) {
    struct Outline {
        uint32_t color;
        double alpha, blurX, blurY, strength;
        int quality;
    };
    const Outline outlines[] = {{0x000000, 1, 1.5, 1.5, 100, 1}, {0x000000, 1, 2, 2, 8, 1},
                                {0x3a1c00, 0.8, 2, 2, 3, 1},     {0xff0000, 1, 4, 4, 2, 1},
                                {0x002060, 1, 3, 1, 5, 1},       {0xffffff, 0.5, 1, 1, 1, 1},
                                {0x000000, 1, 2, 2, 2, 2},       {0x204000, 1, 6, 6, 1.5, 3}};
    const char* const numbers[] = {"-1234", "+56", "0", "-999", "12345", "+8", "100%", "3/10", "11111", "-7070"};
    for (const Outline& o : outlines) {
        Side sides[2] = {Side(320, 160), Side(320, 160)};
        for (int s = 0; s < 2; ++s) {
            Side& side = sides[s];
            side.root->setScale(1.5);
            auto bg = make<Sprite>();
            bg->graphics().beginFill(0x508040);
            bg->graphics().drawRect(0, 0, 320, 160);
            side.root->addChild(bg);
            for (int i = 0; i < 6; ++i) {
                auto t = label(numbers[i], kLooks[size_t(i)], s == 0, false);
                t->setFilters(
                    {std::make_shared<GlowFilter>(o.color, o.alpha, o.blurX, o.blurY, o.strength, o.quality)});
                t->setPosition(4 + (i % 3) * 68.5, 6 + (i / 3) * 44.25);
                side.root->addChild(t);
                side.fields.push_back(t);
            }
        }
        const std::string what = "outline " + std::to_string(o.color) + " blur " + std::to_string(o.blurX) + "x" +
                                 std::to_string(o.blurY) + " strength " + std::to_string(o.strength) + " quality " +
                                 std::to_string(o.quality);
        for (int frame = 0; frame < 8; ++frame) {
            for (int s = 0; s < 2; ++s) {
                Side& side = sides[s];
                glyphstrip::setEnabled(s == 0);
                for (size_t i = 0; i < side.fields.size(); ++i) {
                    side.fields[i]->setText(numbers[(i + size_t(frame) * 3) % std::size(numbers)]);
                    side.fields[i]->textWidth();
                    side.fields[i]->setY(side.fields[i]->y() - 0.6);
                }
                glyphstrip::setEnabled(true);
                side.render(0xff000000);
            }
            EXPECT_EQ(sides[0].renderer->stats().groupsRendered + sides[0].renderer->stats().groupsReused, 0) << what;
            ASSERT_TRUE(sides[0].px == sides[1].px) << what << ", frame " << frame;
        }
    }
}

// Numbers that change every frame copy the digits the strip drew for them
// before, with their outline, and rasterise nothing; another colour or
// another outline has pictures of its own.
TEST_F(GlyphStripTest, ChangingNumbersCopyTheDigitsDrawnBefore) {
    glyphstrip::clear();
    auto root = make<Sprite>();
    root->setScale(1.5);
    std::vector<std::shared_ptr<TextField>> fields;
    for (int i = 0; i < 4; ++i) {
        auto t = label("-0123456789", kLooks[2], true, true);
        t->setPosition(10, 10 + i * 30);
        root->addChild(t);
        fields.push_back(t);
    }
    std::vector<uint32_t> px(size_t(400) * 240);
    auto renderer = createCairoRenderer();
    const RenderTarget target{px.data(), 400, 240, 400 * 4};
    renderer->render(*root, target);
    EXPECT_GT(renderer->stats().textGlyphsMade, 0) << "the first frame draws the digits";
    for (int frame = 1; frame < 6; ++frame) {
        int glyphs = 0;
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string text = "-" + std::to_string(frame * 1237 + int(i) * 389);
            fields[i]->setText(text);
            glyphs += int(text.size());
        }
        renderer->render(*root, target);
        EXPECT_EQ(renderer->stats().textGlyphsMade, 0) << "frame " << frame;
        EXPECT_EQ(renderer->stats().textGlyphsCopied, glyphs) << "frame " << frame;
        EXPECT_EQ(renderer->stats().groupsRendered, 0) << "frame " << frame;
    }
    renderer->render(*root, target);
    EXPECT_EQ(renderer->stats().textGlyphsCopied, 0) << "numbers written unchanged keep their pictures";
    fields[0]->setTextColor(0x30ff60);
    fields[1]->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 3, 3, 4)});
    renderer->render(*root, target);
    EXPECT_GT(renderer->stats().textGlyphsMade, 0) << "a new colour and a new outline are drawn anew";
}

// A field the strips draw at one scale and cannot at another (a glyph
// reaches a pixel its box covers only in part there) is drawn as its
// group at that scale, and from the strips again back at the first.
TEST_F(GlyphStripTest, AScaleTheStripsCannotDrawLeavesThePictureOfTheOthers) {
    Side sides[2] = {Side(200, 100), Side(200, 100)};
    for (int s = 0; s < 2; ++s) {
        glyphstrip::setEnabled(s == 0);
        auto t = make<TextField>();
        t->setDefaultTextFormat(TextFormat("宋体", 16, 0xffffff));
        t->setWidth(42.5);  // the 4 meets the box's edge on a pixel it half covers at scale 1
        t->setHeight(24);
        t->setText("-1234");
        t->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
        t->setPosition(5, 5);
        t->textWidth();
        sides[s].root->addChild(t);
        sides[s].fields.push_back(t);
    }
    glyphstrip::setEnabled(true);
    for (double scale : {1.5, 1.0, 1.5, 2.0, 1.0, 2.0}) {
        for (Side& side : sides) {
            side.root->setScale(scale);
            side.render(0xff203040);
        }
        const RenderStats& fast = sides[0].renderer->stats();
        EXPECT_EQ(fast.groupsRendered + fast.groupsReused, scale == 1.0 ? 1 : 0) << "at scale " << scale;
        ASSERT_TRUE(sides[0].px == sides[1].px) << "at scale " << scale;
    }
}

TEST_F(GlyphStripTest, OtherTextsKeepTheLayout) {
    // Letters the strips do not serve, several formats, a caret: no strip.
    auto latin = label("Ωμέγα 25", kLooks[0], true, true);
    auto root = make<Sprite>();
    root->addChild(latin);
    auto twoFormats = make<TextField>();
    twoFormats->setHtmlText("<font color='#ff0000'>12</font>34");
    root->addChild(twoFormats);
    twoFormats->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    std::vector<uint32_t> px(size_t(200) * 100);
    auto renderer = createCairoRenderer();
    renderer->render(*root, RenderTarget{px.data(), 200, 100, 200 * 4});
    EXPECT_EQ(renderer->stats().groupsRendered, 2);
}

// The strips keep a bounded number of faces and drop them all when a new one
// would pass the bound; a label laid out before still draws from its own.
TEST_F(GlyphStripTest, ALabelOutlivesTheFacesTheStripsDrop) {
    const Look first{12, false, false, 0xffffff};
    auto kept = label("Lv.25", first, true, false);
    auto byLayout = label("Lv.25", first, false, false);
    std::vector<std::shared_ptr<TextField>> others;
    for (int size = 30; size < 90; ++size) {
        others.push_back(label("Gold 1234", Look{double(size), false, false, 0xffe060}, true, false));
        others.back()->raster(1, 1);
    }
    EXPECT_EQ(difference(kept->raster(1.5, 1.5), byLayout->raster(1.5, 1.5)), "");
}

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
        struct Side {
            std::shared_ptr<Sprite> root = make<Sprite>();
            std::vector<std::shared_ptr<TextField>> numbers;
            std::unique_ptr<Renderer> renderer = createCairoRenderer();
            std::vector<uint32_t> px = std::vector<uint32_t>(size_t(400) * 240);
        } sides[2];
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
                sides[s].numbers.push_back(t);
            }
        }
        for (int frame = 0; frame < 12; ++frame) {
            for (int s = 0; s < 2; ++s) {
                Side& side = sides[s];
                for (size_t i = 0; i < side.numbers.size(); ++i) {
                    auto& t = side.numbers[i];
                    t->setY(t->y() - 0.7);  // rising
                    if ((frame + int(i)) % 4 == 0) {
                        glyphstrip::setEnabled(s == 0);
                        const char* word = i % 3 == 0 ? "Gold " : i % 3 == 1 ? "Lv." : "-";
                        t->setText(word + std::to_string((frame * 37 + int(i) * 101) % 9000 + 10));
                        t->textWidth();
                        glyphstrip::setEnabled(true);
                    }
                }
                side.renderer->render(*side.root, RenderTarget{side.px.data(), 400, 240, 400 * 4}, 0xff000000);
            }
            EXPECT_EQ(sides[0].renderer->stats().groupsRendered + sides[0].renderer->stats().groupsReused, 0)
                << "drawn from the strips";
            EXPECT_GT(sides[1].renderer->stats().groupsRendered + sides[1].renderer->stats().groupsReused, 0);
            ASSERT_TRUE(sides[0].px == sides[1].px) << "frame " << frame << (portable ? " (portable code)" : "");
        }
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

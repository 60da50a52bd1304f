// Text fields: fonts and metrics, the HTML subset, links and typed input.
#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/text/Fonts.h"
#include "rt/text/HtmlText.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }

    std::shared_ptr<TextField> field(double size = 14) {
        auto tf = make<TextField>();
        tf->setDefaultTextFormat(TextFormat("宋体", size, 0xffffff));
        return tf;
    }
};

}  // namespace

TEST_F(TextFieldTest, EveryFaceMapsToTheBundledFont) {
    Fonts& f = Fonts::get();
    EXPECT_NE(f.fontFile().find("wqy-microhei"), std::string::npos) << f.fontFile();
    for (const char* face : {"宋体", "_sans", "Arial", ""}) EXPECT_EQ(f.familyFor(face), "WenQuanYi Micro Hei");
    // And pango really uses it.
    auto tf = field();
    tf->setText("中文");
    PangoLayoutIter* it = pango_layout_get_iter(tf->layout());
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    ASSERT_NE(run, nullptr);
    PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
    EXPECT_STREQ(pango_font_description_get_family(d), "WenQuanYi Micro Hei");
    pango_font_description_free(d);
    pango_layout_iter_free(it);
}

TEST_F(TextFieldTest, ChineseAndLatinWidthsAreStable) {
    // CJK glyphs of the bundled font are one em wide.
    auto cjk = field(14);
    cjk->setText("是否需要退出游戏");
    EXPECT_NEAR(cjk->textWidth(), 8 * 14, 0.01);

    // Latin text measures the same at every size (no hinted metrics), and
    // to the same value on every machine with the bundled font.
    auto small = field(12), big = field(24);
    small->setText("Commander Lv.25");
    big->setText("Commander Lv.25");
    EXPECT_NEAR(big->textWidth(), 2 * small->textWidth(), 0.05);
    EXPECT_NEAR(small->textWidth(), 98.54, 0.5);

    auto mixed = field(14);
    mixed->setText("等级 Lv.25");
    auto latin = field(14);
    latin->setText(" Lv.25");
    EXPECT_NEAR(mixed->textWidth(), 2 * 14 + latin->textWidth(), 0.05);
    EXPECT_EQ(mixed->numLines(), 1);
    EXPECT_GT(mixed->textHeight(), 14);
    EXPECT_LT(mixed->textHeight(), 14 * 1.6);
}

TEST_F(TextFieldTest, AutoSizeAndWrapping) {
    auto tf = field(14);
    tf->setX(100);
    tf->setWidth(200);
    tf->setAutoSize("center");
    tf->setText("中文字");
    // The box fits the text plus the 2-pixel gutter on each side and keeps
    // its centre.
    EXPECT_NEAR(tf->boxWidth(), 3 * 14 + 4, 0.01);
    EXPECT_NEAR(tf->x(), 100 + (200 - 46) / 2.0, 0.01);
    EXPECT_NEAR(tf->width(), 46, 0.01);

    auto right = field(14);
    right->setWidth(100);
    right->setAutoSize(AutoSize::Right);
    right->setText("中");
    EXPECT_NEAR(right->x(), 100 - 18, 0.01);

    auto wrap = field(14);
    wrap->setWidth(4 + 14 * 5);
    wrap->setWordWrap(true);
    wrap->setMultiline(true);
    wrap->setAutoSize("left");
    wrap->setText("一二三四五六七八九十一二");
    EXPECT_EQ(wrap->numLines(), 3);
    EXPECT_NEAR(wrap->boxWidth(), 74, 0.01);  // the width stays when wrapping
    EXPECT_NEAR(wrap->boxHeight(), wrap->textHeight() + 4, 0.01);

    auto lines = field(14);
    lines->setText("a\nb\r\nc");
    EXPECT_EQ(lines->numLines(), 3);
    EXPECT_EQ(lines->text(), "a\nb\nc");
    EXPECT_EQ(lines->length(), 5);
}

TEST_F(TextFieldTest, HtmlSubset) {
    auto tf = field(14);
    tf->setHtmlText(
        "<font color='#ff00' size='20'>绿<b>粗</b></font><br><i>x</i>&lt;&amp;&gt;&nbsp;&#65;&#x42;"
        "<u>u</u><unknown>k</unknown><font face='_sans' color='#FF0000'>red");
    EXPECT_EQ(tf->text(),
              "绿粗\nx<&>\u00a0ABuk"
              "red");

    // Bare ampersands and references that are no characters stay text.
    auto plain = field(14);
    plain->setHtmlText("a & b &#xD800; c &amp; d &toolongname;");
    EXPECT_EQ(plain->text(), "a & b &#xD800; c & d &toolongname;");
    const auto& runs = tf->runs();
    auto fmt = [&](int i) {
        for (auto& r : runs)
            if (r.begin <= i && i < r.end) return r.format;
        return ResolvedFormat{};
    };
    EXPECT_EQ(fmt(0).color, 0x00ff00u);  // "ff00" is green
    EXPECT_EQ(fmt(0).size, 20);
    EXPECT_FALSE(fmt(0).bold);
    EXPECT_TRUE(fmt(1).bold);
    EXPECT_EQ(fmt(3).size, 14);  // back to the default after </font>
    EXPECT_TRUE(fmt(3).italic);
    EXPECT_EQ(fmt(3).color, 0xffffffu);
    EXPECT_TRUE(fmt(10).underline);
    EXPECT_EQ(fmt(12).color, 0xff0000u);  // an unclosed font runs to the end
    // What was written reads back as written.
    EXPECT_EQ(tf->htmlText().substr(0, 14), "<font color='#");

    // A text being typed out may end inside a tag.
    tf->setHtmlText("点击<font color='#42ff00'>成长</fo");
    EXPECT_EQ(tf->text(), "点击成长");
    tf->setHtmlText("abc<font col");
    EXPECT_EQ(tf->text(), "abc");

    // Paragraphs and alignment.
    tf->setHtmlText("<p align='center'>one</p><p>two</p>");
    EXPECT_EQ(tf->text(), "one\ntwo");
    EXPECT_EQ(tf->runs().front().format.align, TextAlign::Center);

    // Generated HTML (after an edit) parses back to the same runs.
    tf->setHtmlText("<font color='#123456'>a</font><b>b</b><a href='event:x'>c</a>");
    tf->setTextFormat(TextFormat(std::nullopt, 30.0), 0, 1);
    std::string generated = tf->htmlText();
    auto again = field(14);
    again->setHtmlText(generated);
    EXPECT_EQ(again->text(), tf->text());
    ASSERT_EQ(again->runs().size(), tf->runs().size());
    for (size_t i = 0; i < tf->runs().size(); ++i) EXPECT_EQ(again->runs()[i].format, tf->runs()[i].format);

    // A carriage return from an entity stays one: written raw it would read
    // back as a line break.
    tf->setHtmlText("a&#13;b\r\nc");
    again->setHtmlText(tf->htmlText());
    EXPECT_EQ(again->text(), tf->text());
    EXPECT_EQ(tf->text(), "a\rb\nc");
}

TEST_F(TextFieldTest, ColourParsing) {
    uint32_t c = 0;
    struct Case {
        const char* in;
        bool ok;
        uint32_t out;
    };
    for (const Case& k :
         {Case{"#ff00", true, 0x00ff00}, Case{"FFD800", true, 0xffd800}, Case{"0x42ff00", true, 0x42ff00},
          Case{"#f", true, 0x00000f}, Case{"red", false, 0}, Case{"", false, 0}}) {
        EXPECT_EQ(html::parseColor(k.in, c), k.ok) << k.in;
        if (k.ok) {
            EXPECT_EQ(c, k.out) << k.in;
        }
    }
}

TEST_F(TextFieldTest, LinkTapRaisesLinkEvent) {
    auto stagePtr = make<Stage>(400, 200);
    Stage& stage = *stagePtr;
    auto tf = field(20);
    tf->setAutoSize("left");
    tf->setHtmlText("看<a href='event:player_42'>张三</a>的 <a href='event:'>x</a>");
    tf->setPosition(10, 10);
    stage.addChild(tf);
    std::vector<std::string> links;
    stage.addEventListener(TextEvent::LINK, [&](Event& e) { links.push_back(e.as<TextEvent>()->text); });

    auto tapChar = [&](int index) {
        auto r = tf->getCharBoundaries(index);
        ASSERT_TRUE(r);
        Point g = tf->localToGlobal({r->x + r->width / 2, r->y + r->height / 2});
        stage.pointerDown(g.x, g.y);
        stage.pointerUp(g.x, g.y);
    };
    tapChar(0);  // plain text
    EXPECT_TRUE(links.empty());
    tapChar(1);
    tapChar(2);
    tapChar(5);
    EXPECT_EQ(links, (std::vector<std::string>{"player_42", "player_42", ""}));
    // Beside the text, inside the box: nothing.
    stage.pointerDown(10 + tf->boxWidth() - 1, 10 + tf->boxHeight() - 1);
    stage.pointerUp(10 + tf->boxWidth() - 1, 10 + tf->boxHeight() - 1);
    EXPECT_EQ(links.size(), 3u);
}

TEST_F(TextFieldTest, AttributeEntitiesAreDecoded) {
    // Escaped names inside a link target come back as written, and what
    // generate() writes for a target parses back to the same target.
    const std::string target = "event:<b>'\"&x";
    const html::Parsed p = html::parse("<a href='event:&lt;b&gt;&apos;&quot;&amp;x'>n</a>", {});
    ASSERT_EQ(p.runs.size(), 1u);
    EXPECT_EQ(p.runs[0].format.url, target);
    const html::Parsed again = html::parse(html::generate(p.text, p.runs), {});
    ASSERT_EQ(again.runs.size(), 1u);
    EXPECT_EQ(again.runs[0].format.url, target);
}

TEST_F(TextFieldTest, TypedInputHonoursRestrictAndMaxChars) {
    auto stagePtr = make<Stage>(400, 200);
    Stage& stage = *stagePtr;
    auto tf = field(14);
    tf->setType("input");
    tf->setWidth(100);
    tf->setHeight(20);
    stage.addChild(tf);
    int changes = 0;
    tf->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    stage.pointerDown(5, 5);  // a press on an input field focuses it
    EXPECT_EQ(stage.focus(), tf.get());
    EXPECT_TRUE(stage.focusIsTextInput());

    tf->setRestrict("0-9.");
    EXPECT_TRUE(tf->typeText("a1.2b"));
    EXPECT_EQ(tf->text(), "1.2");
    EXPECT_FALSE(tf->typeText("xyz"));  // nothing allowed, no change event
    EXPECT_EQ(changes, 1);

    tf->setMaxChars(4);
    EXPECT_TRUE(tf->typeText("345"));
    EXPECT_EQ(tf->text(), "1.23");
    EXPECT_FALSE(tf->typeText("6"));
    stage.keyDown(8);  // Backspace through the stage's focus
    EXPECT_EQ(tf->text(), "1.2");
    stage.keyDown(36);  // Home
    EXPECT_TRUE(tf->typeText("9"));
    EXPECT_EQ(tf->text(), "91.2");
    stage.keyDown(46);  // Delete after the caret
    EXPECT_EQ(tf->text(), "9.2");
    EXPECT_EQ(changes, 5);
    // Code may write more than maxChars.
    tf->setText("123456");
    EXPECT_EQ(tf->text(), "123456");
    EXPECT_EQ(changes, 5);

    struct Case {
        const char* restrict;
        const char* typed;
        const char* kept;
    };
    for (const Case& c : {Case{"0-9", "1a2-3", "123"}, Case{"^0-9", "a1b2", "ab"}, Case{"a-z^m", "amz", "az"},
                          Case{"\\-0-9", "-1+2", "-12"}, Case{"", "abc", ""}}) {
        tf->setMaxChars(0);
        tf->setText("");
        tf->setSelection(0, 0);
        tf->setRestrict(std::string(c.restrict));
        tf->typeText(c.typed);
        EXPECT_EQ(tf->text(), c.kept) << c.restrict;
    }
    // Enter inserts a line only in a multiline field.
    tf->setRestrict(std::nullopt);
    tf->setText("ab");
    tf->setSelection(2, 2);
    stage.keyDown(13);
    EXPECT_EQ(tf->text(), "ab");
    tf->setMultiline(true);
    stage.keyDown(13);
    EXPECT_EQ(tf->text(), "ab\n");

    // A dynamic field takes no typing.
    auto dyn = field(14);
    EXPECT_FALSE(dyn->typeText("x"));
    EXPECT_FALSE(dyn->isTextInput());
}

TEST_F(TextFieldTest, PasswordShowsStarsAndKeepsText) {
    auto tf = field(14);
    tf->setDisplayAsPassword(true);
    tf->setText("秘密ab");
    EXPECT_EQ(tf->text(), "秘密ab");
    EXPECT_STREQ(pango_layout_get_text(tf->layout()), "****");
}

TEST_F(TextFieldTest, FormatsByRange) {
    auto tf = field(14);
    tf->setText("abcdef");
    tf->setTextFormat(TextFormat(std::nullopt, std::nullopt, 0xff0000u), 2, 4);
    TextFormat mid = tf->getTextFormat(2, 4);
    EXPECT_EQ(mid.color, 0xff0000u);
    TextFormat all = tf->getTextFormat();
    EXPECT_FALSE(all.color.has_value());  // differs across the text
    EXPECT_EQ(all.size, 14.0);
    tf->setTextColor(0x123456);
    EXPECT_EQ(tf->getTextFormat().color, 0x123456u);
    tf->replaceText(1, 5, "XY");
    EXPECT_EQ(tf->text(), "aXYf");
    tf->appendText("!");
    EXPECT_EQ(tf->text(), "aXYf!");
}

TEST_F(TextFieldTest, InlineObjectsKeepTheirPlace) {
    auto tf = field(14);
    tf->setAutoSize("left");
    tf->setHtmlText("ab<img width='30' height='24'>cd");
    ASSERT_EQ(tf->text(),
              "ab\uFFFC"
              "cd");
    auto rects = tf->inlineObjectRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].width, 30, 0.01);
    EXPECT_NEAR(rects[0].height, 24, 0.01);
    auto a = tf->getCharBoundaries(0), c = tf->getCharBoundaries(3);
    ASSERT_TRUE(a && c);
    EXPECT_GT(rects[0].x, a->x);
    EXPECT_NEAR(c->x, rects[0].x + 30, 0.5);
    EXPECT_GE(tf->textHeight(), 24);
}

TEST_F(TextFieldTest, RasterFollowsScaleAndContent) {
    auto tf = field(14);
    tf->setAutoSize("left");
    tf->setText("hello");
    const TextRaster& one = tf->raster(1, 1);
    ASSERT_TRUE(one.image);
    int w1 = one.image->width();
    uint64_t v = one.version;
    const TextRaster& two = tf->raster(2, 2);
    ASSERT_TRUE(two.image);
    EXPECT_NEAR(two.image->width(), 2 * w1, 2);
    EXPECT_EQ(&tf->raster(1, 1), &one);  // both scales kept
    tf->setText("hello!");
    EXPECT_NE(tf->raster(1, 1).version, v);
    tf->setText("");
    EXPECT_FALSE(tf->raster(1, 1).image);
}

// A field's pictures go once it has not been drawn for text.rasterIdleMs
// (a closed board's labels) and come back, the same, when it is drawn
// again; a field drawn all the while keeps them, and a field that dies
// leaves no trace among the fields that hold pictures.
TEST_F(TextFieldTest, PicturesOfFieldsNotDrawnGoAfterTheIdleTimeAndComeBackTheSame) {
    Runtime& runtime = Runtime::get();
    auto shown = field(14), closed = field(14);
    for (auto* tf : {shown.get(), closed.get()}) {
        tf->setAutoSize("left");
        tf->setText("剩余挂机次数:2次");
    }
    const TextRaster& first = closed->raster(1.5, 1.5);
    ASSERT_TRUE(first.image);
    const std::vector<uint32_t> before(
        first.image->data(), first.image->data() + size_t(first.image->width()) * size_t(first.image->height()));
    {
        auto gone = field(14);
        gone->setText("x");
        ASSERT_TRUE(gone->raster(1, 1).image);
    }
    shown->raster(1, 1);
    EXPECT_EQ(TextField::fieldsWithPictures(), 2u) << "the dead field is no longer listed";
    EXPECT_GT(TextField::pictureBytes(), 0u);
    // 10 s by default: frames of 100 ms, the shown field drawn in each.
    for (int i = 0; i < 110; ++i) {
        runtime.advance(100);
        shown->raster(1, 1);
    }
    EXPECT_EQ(TextField::fieldsWithPictures(), 1u);
    EXPECT_TRUE(shown->raster(1, 1).image) << "drawn all the while";
    const TextRaster& again = closed->raster(1.5, 1.5);
    ASSERT_TRUE(again.image);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), again.image->data())) << "made again with the same pixels";
    EXPECT_EQ(TextField::fieldsWithPictures(), 2u);
}

/*
 * Checks the text helpers on objects built in code: fields made by TextTool, glyph strips filled
 * with plain colours and digit clips with labelled frames. Rolling and floating texts run on the
 * shared runtime clock, which the tests move by hand in milliseconds, while the tools take
 * seconds. The fixture therefore resets the clock and kills the tweens around each test. Expected
 * widths come from measuring a probe text or from the cell sizes, so the checks can name exact
 * cuts and pixels.
 */
#include <gtest/gtest.h>

#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ObjectPool.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/comm/NumberComponent.h"

namespace {

class TextToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::Tween::killAll();
    }
    // The callbacks capture local variables of the test by reference. A tween that outlived its
    // test would write to variables that are gone.
    void TearDown() override { rt::Tween::killAll(); }
    // A field exactly wide enough for `text` at 14 pixels, plus the gutter.
    static std::shared_ptr<rt::TextField> fieldFor(const std::string& text) {
        // The probe measures the text in the same size as the field, so the width follows the font
        // in use and not a fixed number.
        auto probe = TextTool::text({.size = 14});
        probe->setText(text);
        // With autoSize "none" the field keeps the width it is given. A field that grew with its
        // text would never need a cut.
        auto field = TextTool::text({.size = 14, .autoSize = "none"});
        field->setWidth(probe->textWidth() + 2.5);
        return field;
    }
};

// A digit clip: frame n + 1 shows digit n (as its label, for reading back).
std::shared_ptr<rt::MovieClip> digitClip(const std::string& name, double x) {
    auto clip = rt::make<rt::MovieClip>();
    std::vector<rt::Frame> frames(10);
    // The label is the digit itself, so a test can read the number shown without turning frame
    // numbers back into digits.
    for (int d = 0; d < 10; ++d) frames[size_t(d)].label = std::to_string(d);
    clip->setFrames(frames);
    clip->setName(name);
    clip->setX(x);
    clip->graphics().beginFill(0, 1);
    // The drawn box gives the clip its width of 10, on which the width checks for the HP number
    // rest.
    clip->graphics().drawRect(0, 0, 10, 12);
    return clip;
}

}  // namespace

TEST_F(TextToolsTest, TheFactorySetsTheDefaultFormat) {
    auto f = TextTool::text({.color = 0xC2C2C2, .size = 10, .align = "center", .bold = true});
    EXPECT_EQ(f->defaultTextFormat().color, 0xC2C2C2u);
    EXPECT_EQ(f->defaultTextFormat().size, 10);
    EXPECT_EQ(f->defaultTextFormat().font, std::string("_sans"));
    EXPECT_EQ(f->defaultTextFormat().bold, true);
    // Font, autoSize and selectable were not passed, so these are the factory's defaults. Centred
    // alignment does not change the autoSize from Left.
    EXPECT_EQ(f->autoSize(), rt::AutoSize::Left);
    EXPECT_FALSE(f->selectable());
}

TEST_F(TextToolsTest, AdaptTextShortensToTheWidthAndKeepsTheTags) {
    auto fits = fieldFor("ABCDEFGH");
    const std::string html = "<font color=\"#ff0000\"><a href=\"event:p1\">ABCDEFGH</a></font>";
    // Text that fits comes back unchanged, markup included, with no dots added.
    EXPECT_EQ(TextTool::setAdaptText(*fits, html), html);

    auto three = fieldFor("ABC...");
    // The dots count towards the width: a field as wide as "ABC..." keeps three letters. They go
    // inside the innermost tag, so they share its colour and link, and both closing tags survive.
    EXPECT_EQ(TextTool::setAdaptText(*three, html), "<font color=\"#ff0000\"><a href=\"event:p1\">ABC...</a></font>");
    EXPECT_EQ(three->text(), "ABC...");

    auto narrow = TextTool::text({.size = 14, .autoSize = "none"});
    // At a width of 4 there is no room even for the dots, so the text is dropped whole and just
    // the balanced tags remain.
    narrow->setWidth(4);
    EXPECT_EQ(TextTool::setAdaptText(*narrow, "<b>中文名字</b>"), "<b></b>");

    // The cut falls between characters, not bytes. These characters take three bytes each in
    // UTF-8, so a cut by bytes could split one.
    auto chinese = fieldFor("中文...");
    EXPECT_EQ(TextTool::setAdaptText(*chinese, "<b>中文名字</b>"), "<b>中文...</b>");
    auto entity = fieldFor("A&B...");
    // The entity is measured as the one character it shows but is returned in its escaped form, so
    // it is never cut in the middle.
    EXPECT_EQ(TextTool::setAdaptText(*entity, "A&amp;BCDEFGHIJ"), "A&amp;B...");

    // The field gets a known text first. Broken markup returns an empty string and must leave this
    // text alone, so a caller can tell failure by the result.
    three->setHtmlText("kept");
    EXPECT_EQ(TextTool::setAdaptText(*three, "ABCDEFGHIJKL<b"), "");  // a tag without its end
    EXPECT_EQ(three->text(), "kept");
}

// A name of sixteen thousand letters is cut where its first hundred would
// be: what does not fit never changes the cut.
TEST_F(TextToolsTest, AdaptTextCutsALongTextWhereItsStartWouldBe) {
    std::string shortName, longName;
    for (int i = 0; i < 100; ++i) shortName += i % 2 ? "名" : "A";
    longName = shortName;
    while (longName.size() < 64 * 1024) longName += "长i";
    auto field = fieldFor("A名A名A名A名...");
    const std::string cut = TextTool::setAdaptText(*field, "<b>" + shortName + "</b>");
    EXPECT_EQ(cut, "<b>A名A名A名A名...</b>");
    // The field already holds the short name's cut when the long one comes, so what it showed
    // before must not affect the result either.
    EXPECT_EQ(TextTool::setAdaptText(*field, "<b>" + longName + "</b>"), cut);
}

TEST_F(TextToolsTest, RollsShowWholeNumbersAndLandOnTheEnd) {
    auto field = TextTool::text();
    field->setText("before");
    int done = 0;
    // The roll runs from 500 to 1500 ms. At 400 the old text is still there, at 600 the roll has
    // just begun, and at 1600 it is over and {x} has become the end value 100.
    TextTool::scrollNumberStr(field, "x{x}", 0, 100, {.seconds = 1, .delay = 0.5, .callback = [&] { ++done; }});
    rt::Runtime::get().advance(400);
    EXPECT_EQ(field->text(), "before");
    rt::Runtime::get().advance(200);
    const std::string early = field->text();
    ASSERT_EQ(early[0], 'x');
    EXPECT_LT(std::stoi(early.substr(1)), 100);
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(field->text(), "x100");
    EXPECT_EQ(done, 1);

    std::vector<int> calls;
    ScrollTextTool::scroll(field, 0, 50, 1, 0, [&] { calls.push_back(1); });
    rt::Runtime::get().advance(300);
    // A new roll on the same field replaces the running one, callback included. The first would
    // have ended at 1000 ms and the clock reaches 1300, so a surviving roll would have added its 1
    // to calls.
    ScrollTextTool::scroll(field, 7, 9, 0.5, 0, [&] { calls.push_back(2); });
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(field->text(), "9");
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(TextToolsTest, FloatingTextsGoBackToThePool) {
    auto box = rt::make<rt::Sprite>();
    int done = 0;
    const size_t before = ObjectPool<rt::TextField>::getPool().size();
    TextTool::tweenTextField("+25", box, 10, 40, 10, 28, 1, [&] { ++done; });
    ASSERT_EQ(box->numChildren(), 1);
    // This pointer lets the test read the field after the box has dropped it; its y is then still
    // the end height 28.
    auto floating = std::dynamic_pointer_cast<rt::TextField>(box->getChildAt(0));
    EXPECT_EQ(floating->defaultTextFormat().color, 0x00FF00u);
    // The floating text takes no mouse input, so it does not block taps on what lies beneath.
    EXPECT_FALSE(floating->mouseEnabled());
    rt::Runtime::get().advance(1100);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_EQ(floating->y(), 28);
    EXPECT_EQ(done, 1);
    // The field joins the pool when its float ends, so the size is compared with the count taken
    // before the call.
    EXPECT_EQ(ObjectPool<rt::TextField>::getPool().size(), before + 1);
}

TEST_F(TextToolsTest, BitmapTextLaysGlyphCellsOut) {
    auto strip = std::make_shared<rt::BitmapData>(34 * 11, 37, true, 0);
    // Cell k is filled with colour k + 1, so a pixel tells which glyph was copied: "-" is cell 0
    // and gives 1, "2" is cell 3 and gives 4, "5" is cell 6 and gives 7.
    for (int k = 0; k < 11; ++k) strip->fillRect({34.0 * k, 0, 34, 37}, 0xff000000u | uint32_t(k + 1));
    BitmapText damage(strip, 34, 37, -10, "-0123456789");
    damage.setText("-25");
    ASSERT_TRUE(damage.bitmapData());
    // A spacing of -10 makes the cells start every 24 pixels, at 0, 24 and 48, so the width is 48
    // + 34 = 82. At x 54 the second and third cells overlap, and the later one lies on top.
    EXPECT_EQ(damage.bitmapData()->width(), 82);
    EXPECT_EQ(damage.bitmapData()->getPixel(2, 2), 1u);   // "-"
    EXPECT_EQ(damage.bitmapData()->getPixel(30, 2), 4u);  // "2"
    EXPECT_EQ(damage.bitmapData()->getPixel(54, 2), 7u);  // "5" over the overlap
    damage.setText("-2x");                                // x is not a glyph: its cell stays clear
    EXPECT_EQ(damage.bitmapData()->width(), 82);
    // The unknown character still takes up its cell from 48 to 82. The "2" ends at 58, so x 70
    // tests that cell alone.
    EXPECT_EQ(damage.bitmapData()->getPixel32(70, 2) >> 24, 0u);
    damage.setText("");
    EXPECT_FALSE(damage.bitmapData());

    ScrollBitmapText power(strip, 20, 24, -5);
    int updates = 0;
    power.scroll(100, 200, 1, 0, {}, [&] { ++updates; });
    rt::Runtime::get().advance(1100);
    EXPECT_EQ(power.text(), "200");
    // A single advance of 1100 ms gives more than ten updates, so the clock works through the time
    // in steps and does not jump to the end.
    EXPECT_GT(updates, 10);
}

TEST_F(TextToolsTest, DigitClipNumbers) {
    auto skin = rt::make<rt::Sprite>();
    for (int i = 0; i < 3; ++i) skin->addChild(digitClip("bit" + std::to_string(i), 12.0 * i));
    NumberComponent number(skin);
    // The constructor takes the digit clips out of the skin, and setNum puts back as many as the
    // number needs.
    EXPECT_EQ(skin->numChildren(), 0);
    number.setNum(12345);
    ASSERT_EQ(skin->numChildren(), 3);
    std::string shown;
    for (auto& c : skin->children()) shown += std::static_pointer_cast<rt::MovieClip>(c)->currentLabel();
    // With three clips, 12345 shows its first three digits; the number of clips is the limit.
    EXPECT_EQ(shown, "123");
    // The minus sign gets no clip here, so -7 takes one clip, and the two left from the number
    // before are removed.
    number.setNum(-7);
    ASSERT_EQ(skin->numChildren(), 1);
    EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(skin->getChildAt(0))->currentLabel(), "7");

    auto hpSkin = rt::make<rt::Sprite>();
    hpSkin->setPosition(40, 40);
    for (int i = 0; i < 9; ++i) {
        // Both rows lie at the same places, so one row has to be hidden while the other shows.
        hpSkin->addChild(digitClip("cell" + std::to_string(i), 20 + 10.0 * i));
        hpSkin->addChild(digitClip("gcell" + std::to_string(i), 20 + 10.0 * i));
    }
    auto sign = rt::make<rt::MovieClip>();
    sign->setFrames(std::vector<rt::Frame>(2));
    sign->setName("denotation");
    hpSkin->addChild(sign);
    auto hp = rt::make<HpNumberComponent>(hpSkin);
    EXPECT_EQ(hpSkin->x(), 0);
    // Zero uses the "gcell" row with one digit and turns the sign to frame 2. That digit starts at
    // 20 and is 10 wide, which gives the width 30.
    hp->setNum(0);
    EXPECT_TRUE(hpSkin->getChildByName("gcell0")->visible());
    EXPECT_FALSE(hpSkin->getChildByName("gcell1")->visible());
    EXPECT_EQ(sign->currentFrame(), 2);
    EXPECT_EQ(hp->width(), 30);
    // A negative number switches to the "cell" row and sign frame 1, and the digits are those of
    // 35 without the minus. The second digit ends at 30 + 10, hence the width 40.
    hp->setNum(-35);
    EXPECT_FALSE(hpSkin->getChildByName("gcell0")->visible());
    EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(hpSkin->getChildByName("cell1"))->currentLabel(), "5");
    EXPECT_EQ(sign->currentFrame(), 1);
    EXPECT_EQ(hp->width(), 40);
}

/*
 * Pins the exact results of the string, flag, time and property helpers, mostly as tables of input
 * and expected output. The string and flag helpers are called without any fixture. The time forms
 * run on the fixture because their unit words come from files under the resource root, and one
 * test points that root elsewhere to see the words vanish.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "tool/ByteValueTool.h"
#include "tool/PropertyTool.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"

TEST(StringTool, Shaping) {
    // Brackets are swapped one by one without pairing, so the stray pair at the end becomes >< as
    // well.
    EXPECT_EQ(StringTool::convertToHTML("[font color='#ff0000']红[/font]]["), "<font color='#ff0000'>红</font>><");
    EXPECT_EQ(StringTool::getColorStr("a", 16711680), "<font color='#ff0000'>a</font>");
    // The colour is printed as hex without leading zeros: 65280 is 0x00ff00 and comes out as ff00,
    // not 00ff00.
    EXPECT_EQ(StringTool::getColorStr("a", 65280), "<font color='#ff00'>a</font>");
    EXPECT_EQ(StringTool::getColorStr("a", 255), "<font color='#ff'>a</font>");
    EXPECT_EQ(StringTool::getColorStr("a", 0), "<font color='#0'>a</font>");
    // The first \n and the first \r are removed wherever they stand. The second of each stays,
    // even the one at the very end.
    EXPECT_EQ(StringTool::trim("a\nb\rc\nd\r"), "abc\nd\r");
    EXPECT_EQ(StringTool::convertKeywords("<b>x</b>"), "《b》x《/b》");
    // Two is a minimum width: 5 is padded, 123 is not cut.
    EXPECT_EQ(StringTool::getTwoNum(5), "05");
    EXPECT_EQ(StringTool::getTwoNum(42), "42");
    EXPECT_EQ(StringTool::getTwoNum(123), "123");
}

TEST(StringTool, Substitute) {
    EXPECT_EQ(StringTool::substitute("{0}+{0}={1}", 2, "四"), "2+2=四");
    EXPECT_EQ(StringTool::substitute("{0} {2} {1}", "a", "b"), "a {2} b") << "no argument for {2}";
    // The text is scanned once. A second pass would turn the inserted {1} into x.
    EXPECT_EQ(StringTool::substitute("{0}", "{1}", "x"), "{1}") << "replacements are not scanned again";
    // The whole number between the braces counts, so {10} is argument ten, which does not exist,
    // and not {1} followed by a 0.
    EXPECT_EQ(StringTool::substitute("{10}{1}", "a", "b"), "{10}b");
    EXPECT_EQ(StringTool::substitute("{01}{1}{ 1}{00}", "a", "b"), "{01}b{ 1}{00}") << "only the exact number";
    EXPECT_EQ(StringTool::substitute("{{0}}", "a"), "{a}");
    // The number is larger than 64 bits can hold. It must count as an index without argument and
    // not wrap round to a small one.
    EXPECT_EQ(StringTool::substitute("{99999999999999999999}", "a"), "{99999999999999999999}");
    EXPECT_EQ(StringTool::substitute("{0", 1), "{0");
    EXPECT_EQ(StringTool::substitute("{0}", 1.5), "1.5");
}

// A cut keeps whole letters, tags and entities.
TEST(StringTool, CutHtml) {
    struct Case {
        const char* html;
        // Counted in bytes: each letter of 长长 takes three in UTF-8, so a limit of 4 ends inside
        // the second and keeps one. For a<b>c</b> a limit of 6 falls inside the closing tag, which
        // is dropped whole, and <b> stays open.
        size_t most;
        const char* kept;
    };
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abc", 2, "ab"},
        {"长长", 4, "长"},                    // inside the second letter
        {"ab<font color='#ff'>c", 10, "ab"},  // inside a tag
        {"a<b>c</b>", 6, "a<b>c"},
        {"a&amp;b", 4, "a"},  // inside an entity
        {"a&amp;b", 6, "a&amp;"},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringTool::cutHtml(c.html, c.most), c.kept) << c.html << " to " << c.most;
}

TEST(StringTool, OmitNumber) {
    struct Case {
        int32_t value, limit;
        const char* text;
    };
    // A number is shortened once it reaches both the limit and 10000, and then it is divided by
    // 10000 and truncated: 123456 gives 12w and 15000 gives 1w. 5000 is over its limit of 1000 but
    // would shorten to 0w, so it stays as it is.
    const Case cases[] = {{123456, 100000, "12w"},      {99999, 100000, "99999"}, {5000, 1000, "5000"},
                          {10000, 10000, "1w"},         {15000, 10000, "1w"},     {9000, 9000, "9000"},
                          {25000000, 10000000, "2500w"}};
    for (const Case& c : cases) EXPECT_EQ(StringTool::omitNumber(c.value, c.limit), c.text) << c.value;
}

TEST(ByteValueTool, BitFlags) {
    EXPECT_EQ(ByteValueTool::addByteValue(1, 2), 3u);
    EXPECT_EQ(ByteValueTool::removeByteValue(3, 1), 2u);
    // Removing a flag that is not set changes nothing. A plain subtraction would give 1 here.
    EXPECT_EQ(ByteValueTool::removeByteValue(2, 1), 2u);
    EXPECT_TRUE(ByteValueTool::haveByteValue(3, 3));
    // All the asked bits must be set: 2 holds one of the two bits in 3. By the same rule an asked
    // value of 0 is contained in any value.
    EXPECT_FALSE(ByteValueTool::haveByteValue(2, 3));
    EXPECT_TRUE(ByteValueTool::haveByteValue(0, 0));
    EXPECT_TRUE(ByteValueTool::haveByteValue(0xFFFFFFFFu, ByteValueTool::SOUND_EFFECT));
}

TEST(ByteValueTool, OpenString) {
    // Positions count from the left starting at 0, and the character 1 means open. A position past
    // the end reads as closed.
    EXPECT_FALSE(ByteValueTool::hasOpen("0110", 0));
    EXPECT_TRUE(ByteValueTool::hasOpen("0110", 1));
    EXPECT_TRUE(ByteValueTool::hasOpen("0110", 2));
    EXPECT_FALSE(ByteValueTool::hasOpen("0110", 3));
    EXPECT_FALSE(ByteValueTool::hasOpen("0110", 4));
    EXPECT_FALSE(ByteValueTool::hasOpen("", 0));
    // The cast gives 4294967295, which has to fail the range check and not wrap to a valid
    // position.
    EXPECT_FALSE(ByteValueTool::hasOpen("1111", static_cast<uint32_t>(-1)));
    // The string is padded with 0 up to the position: 01 becomes 0100, then the 1 is added as
    // fifth character.
    EXPECT_EQ(ByteValueTool::setOpenState("01", 4), "01001");
    EXPECT_EQ(ByteValueTool::setOpenState("0000", 2), "0010");
    EXPECT_EQ(ByteValueTool::setOpenState("0110", 1), "0110");
    EXPECT_EQ(ByteValueTool::setOpenState("", 0), "1");
    EXPECT_EQ(ByteValueTool::setOpenState("01", static_cast<uint32_t>(-1)), "01") << "no 4 GB string";
}

using TimeForms = FixtureRoot;

// Unit words of the fixture: 天 (day), 小时 (hour), 分 (minute), 秒 (second).
TEST_F(TimeForms, EveryFormOnTheReferenceDurations) {
    struct Case {
        const char* form;
        // Lambdas without captures convert to this pointer type. They are needed because default
        // arguments are not part of a function's type, so getTimeStr itself does not fit a
        // one-argument pointer.
        std::string (*fn)(int32_t);
        int32_t seconds;
        const char* text;
    };
    using T = TimeTool;
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. getTimeStr and getTimeStr3 fold
    // the day into 26 hours, getTimeStr4 shows the bare day count from 86400 on, and formatTime
    // keeps just the largest unit. getTimeStr1 drops a zero day but keeps zero hours, while
    // getTimeStr2 drops leading zero units down to the seconds. getTimeStr7 has no hours, so 3725
    // gives 62:05.
    const Case cases[] = {
        {"getTimeStr", [](int32_t s) { return T::getTimeStr(s); }, 3725, "01:02:05"},
        {"getTimeStr", [](int32_t s) { return T::getTimeStr(s); }, 93784, "26:03:04"},
        {"getTimeStr", [](int32_t s) { return T::getTimeStr(s); }, 360000, "100:00:00"},
        {"getTimeStr", [](int32_t s) { return T::getTimeStr(s); }, 0, "00:00:00"},
        {"getTimeStr no s", [](int32_t s) { return T::getTimeStr(s, false); }, 3725, "01:02"},
        {"getTimeStr1", [](int32_t s) { return T::getTimeStr1(s); }, 93784, "01天02小时03分04秒"},
        {"getTimeStr1", [](int32_t s) { return T::getTimeStr1(s); }, 125, "00小时02分05秒"},
        {"getTimeStr1", [](int32_t s) { return T::getTimeStr1(s); }, 86399, "23小时59分59秒"},
        {"getTimeStr1 no s", [](int32_t s) { return T::getTimeStr1(s, false); }, 125, "00小时02分"},
        {"getTimeStr2", [](int32_t s) { return T::getTimeStr2(s); }, 5, "05秒"},
        {"getTimeStr2", [](int32_t s) { return T::getTimeStr2(s); }, 0, "00秒"},
        {"getTimeStr2", [](int32_t s) { return T::getTimeStr2(s); }, 125, "02分05秒"},
        {"getTimeStr2", [](int32_t s) { return T::getTimeStr2(s); }, 3605, "01小时00分05秒"},
        {"getTimeStr2", [](int32_t s) { return T::getTimeStr2(s); }, 93784, "01天02小时03分04秒"},
        {"getTimeStr2", [](int32_t s) { return T::getTimeStr2(s); }, 86400, "01天00小时00分00秒"},
        {"getTimeStr3", [](int32_t s) { return T::getTimeStr3(s); }, 5, "00:05"},
        {"getTimeStr3", [](int32_t s) { return T::getTimeStr3(s); }, 0, "00:00"},
        {"getTimeStr3", [](int32_t s) { return T::getTimeStr3(s); }, 125, "02:05"},
        {"getTimeStr3", [](int32_t s) { return T::getTimeStr3(s); }, 3725, "01:02:05"},
        {"getTimeStr3", [](int32_t s) { return T::getTimeStr3(s); }, 93784, "26:03:04"},
        {"getTimeStr4", [](int32_t s) { return T::getTimeStr4(s); }, 93784, "1天"},
        {"getTimeStr4", [](int32_t s) { return T::getTimeStr4(s); }, 86400, "1天"},
        {"getTimeStr4", [](int32_t s) { return T::getTimeStr4(s); }, 86399, "23:59:59"},
        {"getTimeStr4", [](int32_t s) { return T::getTimeStr4(s); }, 3725, "01:02:05"},
        {"getTimeStr4", [](int32_t s) { return T::getTimeStr4(s); }, 125, "00:02:05"},
        {"getTimeStr7", [](int32_t s) { return T::getTimeStr7(s); }, 125, "02:05"},
        {"getTimeStr7", [](int32_t s) { return T::getTimeStr7(s); }, 3725, "62:05"},
        {"getTimeStr8", [](int32_t s) { return T::getTimeStr8(s); }, 0, "00"},
        {"getTimeStr8", [](int32_t s) { return T::getTimeStr8(s); }, 5, "05"},
        {"getTimeStr8", [](int32_t s) { return T::getTimeStr8(s); }, 125, "02:05"},
        {"getTimeStr8", [](int32_t s) { return T::getTimeStr8(s); }, 3605, "01:00:05"},
        {"getTimeStr8", [](int32_t s) { return T::getTimeStr8(s); }, 3725, "01:02:05"},
        {"formatTime", [](int32_t s) { return T::formatTime(s); }, 93784, "1天"},
        {"formatTime", [](int32_t s) { return T::formatTime(s); }, 3725, "1小时"},
        {"formatTime", [](int32_t s) { return T::formatTime(s); }, 125, "2分"},
        {"formatTime", [](int32_t s) { return T::formatTime(s); }, 5, "5秒"},
        {"formatTime", [](int32_t s) { return T::formatTime(s); }, 0, "0秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.seconds), c.text) << c.form << "(" << c.seconds << ")";
}

TEST_F(TimeForms, MissingUnitWordsAreEmpty) {
    // These two run before the root is changed: index 4 still has a word, index 5 has none and
    // gives an empty string.
    EXPECT_EQ(TimeTool::unitWord(4), "时");
    EXPECT_EQ(TimeTool::unitWord(5), "");
    // Nothing can be loaded from this folder, so the digits of 1 day, 2 hours, 3 minutes and 4
    // seconds run together.
    XmlConvertTool::setResourceRoot(fixtureRoot() + "none/");
    EXPECT_EQ(TimeTool::getTimeStr1(93784), "01020304");
}

TEST_F(TimeForms, PropertyNames) {
    EXPECT_EQ(PropertyTool::getPropertyStr(1), "攻击");
    EXPECT_EQ(PropertyTool::getPropertyStr(6), "反击");
    // The names cover 1 to 6. The numbers just outside give an empty string.
    EXPECT_EQ(PropertyTool::getPropertyStr(0), "");
    EXPECT_EQ(PropertyTool::getPropertyStr(7), "");
}

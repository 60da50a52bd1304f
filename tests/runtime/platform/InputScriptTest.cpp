// The input script's steps as parsed: every kind with its values, comments,
// the shipped play script, and a bad line stopping the parse with its number.
#include <gtest/gtest.h>

#include "rt/platform/InputScript.h"

namespace {

using Kind = rt::InputScript::Step::Kind;

TEST(InputScript, ParsesEveryStepAndStopsAtABadLine) {
    std::string error;
    auto steps = rt::InputScript::parse(
        "# a comment\n"
        "wait 250\n"
        "waitfor 9000 entered the city\n"
        "tap 10 20\n"
        "tap design 560 420   # on the cobbles\n"
        "key 39 700\n"
        "shot build/a.png\n"
        "quit\n",
        &error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 7u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].kind, Kind::Wait);
    EXPECT_EQ(s[0].ms, 250);
    EXPECT_EQ(s[1].kind, Kind::WaitFor);
    EXPECT_EQ(s[1].ms, 9000);
    EXPECT_EQ(s[1].text, "entered the city");
    EXPECT_EQ(s[2].kind, Kind::Tap);
    EXPECT_FALSE(s[2].design);
    EXPECT_EQ(s[2].x, 10);
    EXPECT_EQ(s[3].kind, Kind::Tap);
    EXPECT_TRUE(s[3].design);
    EXPECT_EQ(s[3].y, 420);
    EXPECT_EQ(s[4].kind, Kind::Key);
    EXPECT_EQ(s[4].keyCode, 39u);
    EXPECT_EQ(s[4].ms, 700);
    EXPECT_EQ(s[5].kind, Kind::Shot);
    EXPECT_EQ(s[5].text, "build/a.png");
    EXPECT_EQ(s[6].kind, Kind::Quit);

    for (const char* bad : {"wait\n", "tap 10\n", "jump 3\n", "key x 10\n"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(rt::InputScript::parse(std::string("wait 1\n") + bad, &error));
        EXPECT_NE(error.find('2'), std::string::npos) << error;
    }
    EXPECT_TRUE(rt::InputScript::load(std::string(GAME_SOURCE_DIR) + "/scripts/play.input", &error)) << error;
}

}  // namespace

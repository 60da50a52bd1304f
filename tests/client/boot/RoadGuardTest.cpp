// The road guard's verdict on the lines the client writes: those of missing
// art or an absent screen fail a road unless the road names them; other
// diagnostics, and a board of a feature still to come, do not; a road that
// names a line it no longer writes fails.
#include <gtest/gtest-spi.h>

#include <functional>
#include <string>
#include <vector>

#include "RoadGuard.h"

namespace {

TEST(RoadGuard, LinesOfMissingArtOrAbsentScreensFailARoad) {
    struct Case {
        const char* line;
        bool faulty;
    };
    const Case cases[] = {
        {"skin: no skin library loaded as itemEffectSwf for the class itemGridbg", true},
        {"skin skins/x.xml: no class named Foo", true},
        {"skin itemEffectSwf: cannot read the image skins/itemEffect/border2.p", true},
        {"asset \"\" failed: file not found: assets/image/item/5502.j (assets/image/item/5502.j)", true},
        {"asset \"pic\" failed: not a picture (bad header): assets/image/item/7.j", true},
        {"sound: cannot load assets/sound/music/kc_1.mp3 (no such file)", true},
        {"HIDE_UI: no screen is registered as StoreMediatr", true},
        {"SHOW_UI: no loader or group named grenadeSwf for GrenadeMediator", true},
        {"assets: no loader named \"LF_101\"", true},
        {"assets: \"crossfire_4\" is defined again; the later definition is used", true},
        {"skin a.xml: line 3: class Foo is defined twice; the second is left out", true},
        {"input: line 3 finds nothing named closeBtn on show; the script goes on", true},
        {"SHOW_UI: the board GrenadeMediator is not in the client yet", false},
        {"input: no line with \"扫荡结束\" came within the wait; the script goes on", false},
        {"InitCmd: 383 parts of features still to come are not in the client yet", false},
        {"消息头:1dd     =================================", false},
    };
    boottest::RoadGuard guard;
    for (const Case& c : cases) EXPECT_EQ(guard.faulty(c.line), c.faulty) << c.line;

    // A road that shows a line on purpose names a part of it.
    guard.allow("no loader or group named grenadeSwf");
    EXPECT_FALSE(guard.faulty("SHOW_UI: no loader or group named grenadeSwf for GrenadeMediator"));
    EXPECT_TRUE(guard.faulty("SHOW_UI: no loader or group named vipSwf for VipMediator"));

    // Watching: each faulty line once, with the times it came.
    guard.start();
    for (int i = 0; i < 3; ++i) rt::watchLine("skin: no skin library loaded as a for the class b");
    rt::watchLine("消息头:110");
    guard.stop();
    rt::watchLine("skin: no skin library loaded as c for the class d");  // after the run
    EXPECT_EQ(guard.faults(), "  skin: no skin library loaded as a for the class b  (3 times)\n");
}

// An allowance counts the lines of missing art or absent screens it let
// pass while the guard watched; one that let none pass is stale, whether
// no line came or the lines that came do not contain it (a diagnostic of
// another kind that holds its text does not count).
TEST(RoadGuard, AnAllowanceThatLetNoLinePassIsStale) {
    boottest::RoadGuard guard;
    guard.allow("no loader or group named grenadeSwf");
    guard.allow("no skin library loaded as s_");
    guard.allow("the board GrenadeMediator");
    guard.start();
    rt::watchLine("SHOW_UI: no loader or group named grenadeSwf for GrenadeMediator");
    rt::watchLine("SHOW_UI: the board GrenadeMediator is not in the client yet");
    guard.stop();
    EXPECT_EQ(guard.stale(), (std::vector<std::string>{"no skin library loaded as s_", "the board GrenadeMediator"}));
    EXPECT_EQ(guard.faults(), "");

    // A new watch counts afresh.
    guard.start();
    rt::watchLine("skin: no skin library loaded as s_101 for the class skin_s_101");
    guard.stop();
    EXPECT_EQ(guard.stale(),
              (std::vector<std::string>{"no loader or group named grenadeSwf", "the board GrenadeMediator"}));
}

// The guarded fixture run inside a test: its set-up, a road and its
// teardown, with the failures they report collected instead of failing
// the test.
class GuardProbe : public boottest::GuardedRoadFixture {
public:
    std::vector<std::string> run(const std::function<void(GuardProbe&)>& road) {
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results_);
            SetUp();
            try {
                road(*this);
            } catch (const boottest::RoadStopped& stop) {
                ADD_FAILURE() << stop.what();  // as the test would report it
            }
            TearDown();
        }
        std::vector<std::string> out;
        for (int i = 0; i < results_.size(); ++i) out.push_back(results_.GetTestPartResult(i).message());
        return out;
    }
    using GuardedRoadFixture::allowDiagnostic;
    using GuardedRoadFixture::startServers;
    void TestBody() override {}

private:
    // What the test would say of itself, had the failures reached it.
    bool failedSoFar() const override { return results_.size() > 0; }
    bool fatalSoFar() const override {
        for (int i = 0; i < results_.size(); ++i)
            if (results_.GetTestPartResult(i).fatally_failed()) return true;
        return false;
    }
    testing::TestPartResultArray results_;
};

// The verdict at teardown: a stale allowance fails the road with its text,
// a used one passes, and a road that failed already is not told about its
// allowances on top.
TEST(RoadGuard, AStaleAllowanceFailsTheRoadAndAUsedOnePasses) {
    const std::string refusal = "SHOW_UI: no loader or group named grenadeSwf for GrenadeMediator";
    struct Case {
        const char* what;
        std::vector<std::string> allowed, lines;
        bool failFirst;
        std::vector<std::string> failures;  // a part of each failure, in order
    };
    const Case cases[] = {
        {"used", {"no loader or group named grenadeSwf"}, {refusal, refusal}, false, {}},
        {"the line is gone",
         {"no loader or group named grenadeSwf"},
         {},
         false,
         {"allowDiagnostic(\"no loader or group named grenadeSwf\")"}},
        {"the line changed",
         {"grenadeSwf for GrenadeBoardMediator"},
         {refusal},
         false,
         {"no loader or group named grenadeSwf for GrenadeMediator",
          "allowDiagnostic(\"grenadeSwf for GrenadeBoardMediator\")"}},
        {"one of two stale", {"grenadeSwf", "vipSwf"}, {refusal}, false, {"allowDiagnostic(\"vipSwf\")"}},
        {"a failed road", {"vipSwf"}, {}, true, {"the road's own failure"}},
    };
    for (const Case& c : cases) {
        GuardProbe probe;
        const std::vector<std::string> failures = probe.run([&](GuardProbe& road) {
            for (const auto& part : c.allowed) road.allowDiagnostic(part);
            for (const auto& line : c.lines) rt::watchLine(line);
            if (c.failFirst) ADD_FAILURE() << "the road's own failure";
        });
        ASSERT_EQ(failures.size(), c.failures.size()) << c.what << ": " << testing::PrintToString(failures);
        for (size_t i = 0; i < failures.size(); ++i)
            EXPECT_NE(failures[i].find(c.failures[i]), std::string::npos) << c.what << ": " << failures[i];
    }
}

// A road whose test servers do not start stops there: the servers' failure
// and the stop are its lines, and nothing after the start runs.
TEST(RoadGuard, ARoadWhoseServersDoNotStartStopsThere) {
    GuardProbe probe;
    bool ranOn = false;
    const std::vector<std::string> failures = probe.run([&](GuardProbe& road) {
        road.startServers(std::string(GAME_SOURCE_DIR) + "/res", {"--no-such-option"});
        ranOn = true;
    });
    EXPECT_FALSE(ranOn);
    ASSERT_EQ(failures.size(), 2u) << testing::PrintToString(failures);
    EXPECT_NE(failures[0].find("did not start"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("the road stops: its test servers did not start"), std::string::npos) << failures[1];
}

}  // namespace

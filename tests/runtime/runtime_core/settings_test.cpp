/*
 * Checks how settings are layered and read, and how trace channels, repeated trace lines and
 * numeric limits behave on top of them. The first test fills a Settings of its own from a file,
 * then the environment, then overrides. The channel and limit tests go through the shared
 * Settings::get(), so what they set outlasts them unless put back. Trace output is gathered by a
 * TraceCapture, which has to exist before the lines it is to see are written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/core/Limits.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

using rt::Settings;

TEST(Settings, FileEnvironmentAndOverridesInOrder) {
    Settings s;
    testsupport::TempDir dir("settings");
    const std::string path = dir / "settings_test.conf";
    {
        std::ofstream out(path);
        // Covers trimming of spaces around key and value, and a line without '=' that is skipped
        // while loadFile still returns true.
        out << "# a comment line\n"
               "  sdk.signKey = ab#cd!ef  \n"
               "net.port=900\n"
               "broken line\n"
               "flag = yes\n";
    }
    ASSERT_TRUE(s.loadFile(path));
    EXPECT_EQ(s.str("sdk.signKey"), "ab#cd!ef");  // a '#' inside a value is part of it
    EXPECT_EQ(s.integer("net.port"), 900);
    EXPECT_TRUE(s.boolean("flag"));
    EXPECT_FALSE(s.find("broken line").has_value());

    ::setenv("GAME_NET_PORT", "901", 1);
    s.applyEnvironment();
    EXPECT_EQ(s.integer("net.port"), 901);
    ::unsetenv("GAME_NET_PORT");
    s.set("net.port", "902");
    EXPECT_EQ(s.integer("net.port"), 902);
    s.setDefault("net.port", "1");  // a default never overrides
    EXPECT_EQ(s.integer("net.port"), 902);

    s.set("net.port", "12x");
    EXPECT_EQ(s.integer("net.port", 7), 7);  // not a number: the default, with a diagnostic
    // The name is GAME_ plus the key in capitals, with both '.' and '-' turned into '_'.
    EXPECT_EQ(Settings::environmentName("ui.load-stall"), "GAME_UI_LOAD_STALL");
    EXPECT_FALSE(s.loadFile(path + ".missing"));
}

TEST(Settings, TraceChannelFollowsItsSettingAndBuildsNothingWhileOff) {
    testsupport::TraceCapture trace;
    Settings& s = Settings::get();
    s.set("trace.test.channel", "false");
    // Built while the setting is false and kept through the changes below, so on() has to follow
    // the setting and not a state taken at construction.
    static rt::TraceChannel channel{"test.channel"};
    channel("frame", 1);
    EXPECT_FALSE(channel.on());
    s.set("trace.test.channel", "true");
    EXPECT_TRUE(channel.on());
    channel("frame", 2);
    s.set("trace.test.channel", "0");
    channel("frame", 3);
    // "watch": the watchers of lines get them, the log does not.
    std::vector<std::string> watched;
    // Added after "frame 2" was logged, so the watcher's list starts with "frame 4"; "frame 5"
    // reaches both lists.
    const auto watcher = rt::addTraceObserver([&](const std::string& l) { watched.push_back(l); });
    s.set("trace.test.channel", "watch");
    EXPECT_TRUE(channel.on());
    EXPECT_TRUE(channel.watchOnly());
    channel("frame", 4);
    s.set("trace.test.channel", "true");
    EXPECT_FALSE(channel.watchOnly());
    channel("frame", 5);
    rt::removeTraceObserver(watcher);
    s.set("trace.test.channel", "false");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"frame 2", "frame 5"}));
    EXPECT_EQ(watched, (std::vector<std::string>{"frame 4", "frame 5"}));
}

TEST(Trace, RepeatedLinesAreCollapsedIntoOneLineWithACount) {
    rt::Runtime::get().reset();
    testsupport::TraceCapture trace;
    std::vector<std::string> watched;
    const auto watcher = rt::addTraceObserver([&](const std::string& l) { watched.push_back(l); });
    for (int i = 0; i < 1000; ++i) rt::trace("frame", "too short");
    rt::removeTraceObserver(watcher);
    EXPECT_EQ(watched.size(), 1000u) << "the watchers see the repeats the log holds back";
    rt::trace("another line");
    rt::trace("frame", "too short");
    rt::flushTrace();
    // Three of the 1000 repeats are written and 1000 - 3 = 997 are counted. A different line ends
    // the run, so its count comes out first and the same text is then written afresh.
    const std::vector<std::string> want = {"frame too short", "frame too short",
                                           "frame too short", "(the line above came 997 more times)",
                                           "another line",    "frame too short"};
    EXPECT_EQ(trace.lines(), want);
}

TEST(Trace, AFloodThatGoesOnIsCountedOnceASecond) {
    rt::Runtime::get().reset();
    testsupport::TraceCapture trace;
    for (int turn = 0; turn < 30 * 3; ++turn) {  // three seconds of frames
        for (int i = 0; i < 100; ++i) rt::trace("heartbeat");
        rt::Runtime::get().advance(1000.0 / 30);
    }
    rt::flushTrace();
    // At least two counts must follow the three lines shown, so a flood is reported while it lasts
    // and not just at the flush.
    ASSERT_GE(trace.lines().size(), 5u);
    EXPECT_LE(trace.lines().size(), 3u + 4u) << "the three lines shown, then about one count per second";
    EXPECT_EQ(trace.lines()[3].rfind("(the line above came ", 0), 0u);
}

TEST(Limits, ASettingOverridesTheDefaultAndABadValueFallsBack) {
    Settings& s = Settings::get();
    static rt::Limit limit{"test.limit", 64};
    EXPECT_EQ(limit.value(), 64);
    s.set("test.limit", "0x100");
    EXPECT_EQ(limit.value(), 256);
    testsupport::TraceCapture trace;
    // Zero, a negative number, trailing text and a number too big for 64 bits.
    for (const char* bad : {"0", "-3", "12k", "99999999999999999999"}) {
        s.set("test.limit", bad);
        EXPECT_EQ(limit.value(), 64) << bad;
        EXPECT_EQ(limit.value(), 64) << bad;  // reported once per change
    }
    // Eight reads of four bad values leave four lines, and index 2 belongs to the third value,
    // 12k.
    ASSERT_EQ(trace.lines().size(), 4u);
    EXPECT_EQ(trace.lines()[2], "settings: test.limit = 12k is not a whole number above 0; using 64");
    s.set("test.limit", "");
    EXPECT_EQ(limit.value(), 64);
}

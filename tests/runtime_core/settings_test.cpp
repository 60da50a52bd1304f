/*
 * Checks the settings store as values come from a file, then the environment, then direct calls,
 * each replacing the one before, while a default replaces none of them. A second test switches a
 * trace channel through the process-wide settings and expects the change to hold from the next
 * call on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

using rt::Settings;

TEST(Settings, FileEnvironmentAndOverridesInOrder) {
    Settings s;
    const std::string path = std::string(GAME_BINARY_DIR) + "/settings_test.conf";
    {
        // The inner scope closes the stream, so the text is on disk before loadFile reads it.
        std::ofstream out(path);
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
    // The leading digits are not taken as 12; the whole value has to be a number.
    EXPECT_EQ(s.integer("net.port", 7), 7);  // not a number: the default, with a diagnostic
    EXPECT_EQ(Settings::environmentName("ui.load-stall"), "GAME_UI_LOAD_STALL");
    EXPECT_FALSE(s.loadFile(path + ".missing"));
}

TEST(Settings, TraceChannelFollowsItsSettingAndBuildsNothingWhileOff) {
    // Static so that the sink's lambda can reach it without a capture.
    static std::vector<std::string> lines;
    lines.clear();
    rt::setTraceSink([](const std::string& l) { lines.push_back(l); });
    Settings& s = Settings::get();
    s.set("trace.test.channel", "false");
    static rt::TraceChannel channel{"test.channel"};
    channel("frame", 1);
    EXPECT_FALSE(channel.on());
    s.set("trace.test.channel", "true");
    EXPECT_TRUE(channel.on());
    channel("frame", 2);
    s.set("trace.test.channel", "0");
    channel("frame", 3);
    // Detaches the sink so that later traces do not land in `lines`.
    rt::setTraceSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"frame 2"});
}

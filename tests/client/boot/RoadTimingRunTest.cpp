// The game's --time-frames run of a short road (the card album's, from the
// city to the album board), as scripts/bench-roads runs every road: the
// game executable of this build against the test servers, on the real
// clock. No figure is checked, only that the report holds what the
// tables are made of: the floor, a row for each kind of screen shown with
// its frames, and the heaviest frames, each with the step of the script
// it came in.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CommandRun {
    int status = -1;
    std::string output;
};

// Runs a shell command (bounded by `timeout`), its output and its status.
CommandRun runCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    run.status = ::pclose(pipe);
    return run;
}

std::vector<std::string> linesStarting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

TEST(RoadTimingRun, TheReportHasAFloorRowsByScreenAndTheHeaviestFramesWithTheirSteps) {
    const std::string source = GAME_SOURCE_DIR, build = GAME_BINARY_DIR;
    ASSERT_TRUE(std::filesystem::exists(build + "/game")) << "the game executable is built with the tests";
    const std::string scenarios = source + "/tools/testserver/scenarios/";
    const CommandRun run = runCommand(
        "cd '" + source + "' && BUILD_DIR='" + build + "' timeout -k 10 240 scripts/testserver-run --scenario '" +
        scenarios + "album.json' '" + build + "/game' --res '" + source + "/res' --time-frames --input '" + scenarios +
        "album.input' --set trace.net.frames=watch --server 1 --set run.road=album");
    // testserver-run leaves its servers' logs in its scratch folder.
    std::smatch scratch;
    if (std::regex_search(run.output, scratch, std::regex("logs in (/tmp/testserver-run\\.[A-Za-z0-9]+)"))) {
        std::error_code ec;
        std::filesystem::remove_all(scratch[1].str(), ec);
    }
    ASSERT_EQ(run.status, 0) << run.output;

    const auto report = linesStarting(run.output, "frames: album ");
    ASSERT_FALSE(report.empty()) << run.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        report[0], m,
        std::regex(R"(frames: album floor ([0-9.]+) ms, the median of ([0-9]+) copies; ([0-9]+) frames)")))
        << report[0];
    EXPECT_GT(std::stod(m[1]), 0) << "the copy takes time";
    EXPECT_GT(std::stoul(m[2]), 0u);
    const size_t frames = std::stoul(m[3]);
    EXPECT_GT(frames, 30u) << "every frame of the road is drawn and timed";

    std::set<std::string> kinds;
    size_t inRows = 0;
    const std::regex row(R"(frames: album kind (\S+) frames ([0-9]+) median [0-9.]+x p95 [0-9.]+x goal (\S+) (\S+))");
    std::vector<std::string> heavy;
    const std::regex heavyLine(R"(frames: album heavy ([0-9]+) [0-9.]+x [0-9.]+ ms frame [0-9]+ on (\S+) at (.+))");
    for (size_t i = 1; i < report.size(); ++i) {
        if (std::regex_match(report[i], m, row)) {
            kinds.insert(m[1]);
            inRows += std::stoul(m[2]);
            EXPECT_GT(std::stoul(m[2]), 0u) << report[i];
            EXPECT_TRUE(m[4] == "met" || m[4] == "missed" || (m[3] == "-" && m[4] == "-")) << report[i];
        } else if (std::regex_match(report[i], m, heavyLine)) {
            EXPECT_EQ(std::stoul(m[1]), heavy.size() + 1) << "the heaviest first, numbered";
            EXPECT_TRUE(kinds.count(m[2])) << "a heavy frame's screen has its row: " << report[i];
            heavy.push_back(m[3]);
        } else {
            ADD_FAILURE() << "a line of neither form: " << report[i];
        }
    }
    EXPECT_EQ(inRows, frames) << "each frame is in one row";
    EXPECT_TRUE(kinds.count("city")) << run.output;
    EXPECT_TRUE(kinds.count("board:CollectionPokerMediator")) << "the album's board by its mediator\n" << run.output;

    // Each heavy frame names a line of the script, with its text.
    std::ifstream in(scenarios + "album.input");
    std::vector<std::string> script;
    for (std::string line; std::getline(in, line);) script.push_back(line);
    ASSERT_EQ(heavy.size(), 5u);
    for (const std::string& step : heavy) {
        std::smatch s;
        ASSERT_TRUE(std::regex_search(step, s, std::regex(R"(^([0-9]+) ([^,]+))"))) << step;
        const size_t line = std::stoul(s[1]);
        ASSERT_TRUE(line >= 1 && line <= script.size()) << step;
        EXPECT_EQ(script[line - 1], s[2].str()) << step;
    }
}

}  // namespace

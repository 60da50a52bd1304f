// The frame timing of a road: each frame against the copy floor timed by the
// same clock, the kinds of screen with their medians, 95th percentiles and
// goals, the heaviest frames with their steps, the report's lines, the steps'
// names from the script, and the hooks that feed it (the headless run's
// frame observer, the script's line begun).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "rt/core/Clock.h"
#include "rt/core/Runtime.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/platform/FrameLog.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/InputScript.h"

namespace {

// A clock that moves by `step` ms at every reading, or by the next of
// `steps` while any are left: each copy of the floor then takes one step.
class SteppingClock : public rt::Clock {
public:
    explicit SteppingClock(double step) : step_(step) {}
    double nowMs() const override {
        const bool start = reading_++ % 2 == 0;  // a copy reads the clock before and after
        if (!start) {
            now_ += steps_.empty() ? step_ : steps_.front();
            if (!steps_.empty()) steps_.pop_front();
        }
        return now_;
    }
    void then(std::vector<double> steps) { steps_.assign(steps.begin(), steps.end()); }

private:
    double step_;
    mutable double now_ = 1000;
    mutable unsigned reading_ = 0;
    mutable std::deque<double> steps_;
};

TEST(FrameLog, TheFloorIsTheMedianOfTheBestOfThreeCopies) {
    SteppingClock clock(2);
    rt::FrameLog log(64, 36, clock);
    EXPECT_EQ(log.floorMs(), 0) << "no copy timed yet";
    clock.then({5, 2, 3, /**/ 4, 4, 4, /**/ 9, 1, 8});
    log.sampleFloor();  // best 2
    log.sampleFloor();  // best 4
    log.sampleFloor();  // best 1
    EXPECT_EQ(log.floorMs(), 2);
}

TEST(FrameLog, TheFloorIsTimedBeforeTheFirstFrameAndAfterEveryFewFrames) {
    SteppingClock clock(2);
    rt::FrameLog log(64, 36, clock);
    log.frame(4, "city", "start");
    EXPECT_EQ(log.report("r").front(), "frames: r floor 2.000 ms, the median of 1 copies; 1 frames");
    for (size_t i = 1; i < rt::FrameLog::kFloorEvery; ++i) log.frame(4, "city", "start");
    EXPECT_EQ(log.report("r").front(), "frames: r floor 2.000 ms, the median of 1 copies; 30 frames");
    log.frame(4, "city", "start");
    EXPECT_EQ(log.report("r").front(), "frames: r floor 2.000 ms, the median of 2 copies; 31 frames");
}

TEST(FrameLog, KindsKeepTheirOrderWithMedianPercentileAndGoal) {
    SteppingClock clock(2);  // the floor: 2 ms
    rt::FrameLog log(64, 36, clock);
    // The start, then the city (1..20 floors), a board (median 3, one slow
    // frame of 20 floors among 20), a fight over its goal, a field without one.
    for (int i = 0; i < 3; ++i) log.frame(0.2, "start", "start");
    for (int i = 1; i <= 20; ++i) log.frame(2.0 * i, "city", "1 tap 1 1");
    for (int i = 0; i < 19; ++i) log.frame(6, "board:TalentBoardMediator", "2 wait 10");
    log.frame(40, "board:TalentBoardMediator", "2 wait 10");
    for (int i = 0; i < 4; ++i) log.frame(14, "fight", "3 wait 10");
    log.frame(30, "field", "4 wait 10");
    for (int i = 0; i < 9; ++i) log.frame(14, "board:RankBoardMediator", "6 wait 10");
    log.frame(18, "board:RankBoardMediator", "6 wait 10");
    log.frame(4, "city", "5 wait 10");  // a kind seen before keeps its place

    struct Want {
        const char* what;
        size_t frames;
        double median, p95, goal;
        bool met;
    };
    const Want want[] = {
        {"start", 3, 0.1, 0.1, 0, true},
        {"city", 21, 10, 19, 6, false},                    // 1, 2, 2, 3 .. 20: p95 is the 20th of 21 (nearest rank)
        {"board:TalentBoardMediator", 20, 3, 3, 8, true},  // the one slow frame lies above the 95th
        {"fight", 4, 7, 7, 6, false},
        {"field", 1, 15, 15, 0, true},
        {"board:RankBoardMediator", 10, 7, 9, 8, true},  // the median meets the goal, the 95th need not
    };
    const auto rows = log.rows();
    ASSERT_EQ(rows.size(), std::size(want));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(want[i].what);
        EXPECT_EQ(rows[i].what, want[i].what);
        EXPECT_EQ(rows[i].frames, want[i].frames);
        EXPECT_DOUBLE_EQ(rows[i].median, want[i].median);
        EXPECT_DOUBLE_EQ(rows[i].p95, want[i].p95);
        EXPECT_EQ(rows[i].goal, want[i].goal);
        EXPECT_EQ(rows[i].met(), want[i].met);
    }
}

TEST(FrameLog, GoalsByKind) {
    const std::pair<const char*, double> cases[] = {
        {"city", 6}, {"fight", 6}, {"board:TavernMediator", 8},         {"board:?veil", 8}, {"field", 0},
        {"room", 0}, {"start", 0}, {"scene:CorpsBaseSceneMediator", 0}, {"cityX", 0},       {"a board:Mediator", 0},
    };
    for (const auto& [what, goal] : cases) EXPECT_EQ(rt::FrameLog::goalOf(what), goal) << what;
}

TEST(FrameLog, TheHeaviestFramesComeWithWhatShowedAndTheirStep) {
    SteppingClock clock(2);
    rt::FrameLog log(64, 36, clock);
    const struct {
        double ms;
        const char* what;
        const char* step;
    } frames[] = {
        {4, "city", "1 tap name door"}, {30, "board:MapGateMediator", "2 waitfor 9000 MapGate"},
        {6, "city", "1 tap name door"}, {30, "fight", "5 wait 100, after 4 tap name note5"},
        {50, "fight", "6 wait 100"},    {2, "fight", "6 wait 100"},
    };
    for (const auto& f : frames) log.frame(f.ms, f.what, f.step);

    const auto heavy = log.heaviest(3);
    ASSERT_EQ(heavy.size(), 3u);
    EXPECT_EQ(heavy[0].index, 4u);
    EXPECT_EQ(heavy[0].floors, 25);
    EXPECT_EQ(heavy[0].step, "6 wait 100");
    EXPECT_EQ(heavy[1].index, 1u) << "of two equal frames the earlier comes first";
    EXPECT_EQ(heavy[1].what, "board:MapGateMediator");
    EXPECT_EQ(heavy[1].step, "2 waitfor 9000 MapGate");
    EXPECT_EQ(heavy[2].index, 3u);
    EXPECT_EQ(heavy[2].step, "5 wait 100, after 4 tap name note5");
    EXPECT_EQ(log.heaviest(10).size(), std::size(frames)) << "no more than there are";

    const std::vector<std::string> want = {
        "frames: main floor 2.000 ms, the median of 1 copies; 6 frames",
        "frames: main kind city frames 2 median 3.0x p95 3.0x goal 6x met",
        "frames: main kind board:MapGateMediator frames 1 median 15.0x p95 15.0x goal 8x missed",
        "frames: main kind fight frames 3 median 15.0x p95 25.0x goal 6x missed",
        "frames: main heavy 1 25.0x 50.00 ms frame 4 on fight at 6 wait 100",
        "frames: main heavy 2 15.0x 30.00 ms frame 1 on board:MapGateMediator at 2 waitfor 9000 MapGate",
    };
    EXPECT_EQ(log.report("main", 2), want);
}

TEST(FrameLog, AnEmptyRunReportsItsFloorLineAlone) {
    SteppingClock clock(2);
    rt::FrameLog log(64, 36, clock);
    EXPECT_EQ(log.report("idle"),
              std::vector<std::string>{"frames: idle floor 0.000 ms, the median of 0 copies; 0 frames"});
    EXPECT_TRUE(log.heaviest(5).empty());
}

TEST(StepNames, AStepIsItsLineAndAWaitNamesTheActionBeforeIt) {
    const rt::StepNames names(
        "# the road\n"                       // 1
        "waitfor 60000 entered the city\n"   // 2
        "tap name door  # the gate map\r\n"  // 3
        "wait 500\n"                         // 4
        "shot build/a.png\n"                 // 5
        "# the map\n"                        // 6
        "\n"                                 // 7
        "waitfor 9000 MapGateMediator\n"     // 8
        "  key 39 700\n"                     // 9
        "text a # b\n"                       // 10
        "quit\n");                           // 11
    const std::pair<int, const char*> cases[] = {
        {0, "start"},
        {-1, "start"},
        {12, "start"},
        {2, "2 waitfor 60000 entered the city"},  // no action before it
        {3, "3 tap name door"},
        {4, "4 wait 500, after 3 tap name door"},
        {8, "8 waitfor 9000 MapGateMediator, after 3 tap name door"},  // past pictures, comments, blanks, waits
        {9, "9 key 39 700"},
        {10, "10 text a # b"},  // typed text keeps what looks like a comment
        {11, "11 quit"},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(names.name(line), name) << "line " << line;
}

// The loop tells each frame it draws, and only those; the script tells the
// line of the step it began last, which the frames are named by.
TEST(FrameLog, TheHeadlessRunAndTheScriptFeedIt) {
    rt::Runtime::get().reset();
    rt::HeadlessPlatform platform(160, 90);
    auto box = rt::make<rt::Shape>();
    box->graphics().beginFill(0x806040);
    box->graphics().drawRect(0, 0, 20, 20);
    platform.stage()->addChild(box);

    auto steps = rt::InputScript::parse("# steps\nwait 100\n\nwait 1000\n");
    ASSERT_TRUE(steps);
    rt::InputScript script(std::move(*steps), {});
    EXPECT_EQ(script.lineBegun(), 0);
    script.start(platform);

    std::vector<int> lines;
    platform.onFrameDrawn([&](const rt::HeadlessPlatform::DrawnFrame& f) {
        EXPECT_GE(f.frameMs, f.drawMs);
        EXPECT_GE(f.drawMs, 0);
        lines.push_back(script.lineBegun());
    });
    rt::RunOptions run;
    run.frames = 6;
    run.drawFrames = true;
    EXPECT_EQ(platform.run(run), 0);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front(), 2) << "the first wait runs";
    EXPECT_EQ(lines.back(), 4) << "the second wait runs once the first has ended";
    run.drawFrames = false;
    EXPECT_EQ(platform.run(run), 0);
    EXPECT_EQ(lines.size(), 6u) << "a run that draws only for pictures tells no frames";
    run.drawFrames = true;
    platform.onFrameDrawn(nullptr);
    EXPECT_EQ(platform.run(run), 0);
    EXPECT_EQ(lines.size(), 6u);
}

}  // namespace

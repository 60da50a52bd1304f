#pragma once
// The frames of a road as a player gets them, each against the floor of a
// frame: a copy of the screen's pixels (width x height x 4 bytes) timed by
// the same clock in the same run. The loop hands it each frame's time (its
// update and its drawing), what was on screen ("city", "fight", a board's
// name) and the step of the road being played; every kFloorEvery frames,
// and before the first, it times the copy (the best of three, warm), so the
// floor follows what the machine does during the run. The report gives per
// kind of screen the frames, the median and the 95th percentile in floors
// with the goal of that kind, and the heaviest frames with their step.
//
// The kinds and their goals: "city" and "fight" at most 6 floors, every
// "board:NAME" at most 8; others (the start, a field, a room) have none. A
// goal is met by the median, as the benchmarks' goals are (the 95th
// percentile stands beside it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Clock.h"

namespace rt {

class FrameLog {
public:
    static constexpr size_t kFloorEvery = 30;

    FrameLog(int width, int height, const Clock& clock);

    // One frame: its time in ms, what showed, the step played.
    void frame(double ms, const std::string& what, const std::string& step);
    // Times the copy now (the best of three) and keeps it as a sample.
    void sampleFloor();

    size_t frames() const { return frames_.size(); }
    // The median of the copies timed, in ms (0 before the first).
    double floorMs() const;

    // One kind of screen: its frames and their median and 95th percentile
    // (nearest rank) in floors, with its goal (0: none).
    struct Row {
        std::string what;
        size_t frames = 0;
        double median = 0, p95 = 0;
        double goal = 0;
        bool met() const { return goal <= 0 || median <= goal; }
    };
    // The kinds in the order they first showed.
    std::vector<Row> rows() const;
    struct Heavy {
        double ms = 0, floors = 0;
        std::string what, step;
        size_t index = 0;  // the frame's number in the run, from 0
    };
    // The `count` heaviest frames, the heaviest first (an earlier frame
    // first among equals).
    std::vector<Heavy> heaviest(size_t count) const;
    // The goal of a kind in floors (0: none).
    static double goalOf(const std::string& what);

    // The report as lines, each starting with "frames:" and naming `road`:
    // one for the floor, one per kind, one per heavy frame.
    std::vector<std::string> report(const std::string& road, size_t heavy = 5) const;

private:
    struct Frame {
        double ms;
        uint32_t what, step;
    };
    uint32_t intern(std::vector<std::string>& table, const std::string& s);

    const Clock& clock_;
    std::vector<uint32_t> from_, to_;
    std::vector<double> floors_;
    std::vector<Frame> frames_;
    std::vector<std::string> whats_, steps_;
};

// The names of an input script's steps by line: the line's own text (its
// comment left out), and
// for a wait the action it waits after ("12 waitfor 20000 X, after 11 tap
// name door"), so that a heavy frame during a wait names what caused it.
class StepNames {
public:
    explicit StepNames(const std::string& scriptText);
    // The step of a 1-based line; "start" for line 0 (before the first step)
    // and for a line the script does not have.
    std::string name(int line) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace rt

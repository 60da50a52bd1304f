/*
 * Stores frame times with their labels as indices into name tables, and measures them against a
 * timed memory copy. frame() takes a floor sample at regular intervals before it stores the frame.
 * rows(), heaviest() and report() work everything out afresh and divide by the median of all
 * samples so far, so a frame's figure in floors can shift as samples are added. StepNames stands
 * apart and turns script line numbers into labels fit to be passed as a frame's step.
 */
#include "rt/platform/FrameLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace rt {

namespace {

// Works on a copy, since nth_element reorders it. An even count gives the upper of the two middle
// values: 3 for 1, 2, 3, 4.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The nearest-rank percentile p (0..100) of the values.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // For ten values and p = 95 the rank is ceil(9.5) = 10, the largest value. The clamp makes p =
    // 0 the first value instead of an index below the start.
    const size_t rank = size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

std::string fixed(double v, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A script line without its comment ("tap name door   # the gate map"); the
// text a "text" step types is all its own.
std::string withoutComment(const std::string& line) {
    if (line.rfind("text ", 0) == 0) return line;
    // A '#' starts a comment only at the start of the line or after a blank, so "tap a#b" stays
    // whole and the search goes on behind it.
    for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return trimmed(line.substr(0, at));
    return line;
}

bool isWait(const std::string& step) { return step.rfind("wait ", 0) == 0 || step.rfind("waitfor ", 0) == 0; }

}  // namespace

// Only a reference to the clock is kept, so the clock must outlive the log. A width or height
// below 1 counts as 1, which leaves at least one pixel to copy.
FrameLog::FrameLog(int width, int height, const Clock& clock)
    : clock_(clock), from_(size_t(std::max(width, 1)) * size_t(std::max(height, 1)), 0xff204060u), to_(from_.size()) {}

void FrameLog::sampleFloor() {
    double best = 0;
    for (int k = 0; k < 3; ++k) {
        const double t0 = clock_.nowMs();
        std::memcpy(to_.data(), from_.data(), from_.size() * sizeof(uint32_t));
        // Tells the compiler that the copied pixels are used; without it the copy could be
        // optimised away and the time would be that of nothing.
        asm volatile("" : : "r"(to_.data()) : "memory");
        const double took = clock_.nowMs() - t0;
        if (k == 0 || took < best) best = took;
    }
    floors_.push_back(best);
}

double FrameLog::floorMs() const { return median(floors_); }

// Tables only grow at the end, so an index stored in a frame stays valid.
uint32_t FrameLog::intern(std::vector<std::string>& table, const std::string& s) {
    // The last few names recur frame after frame: look from the end.
    for (size_t i = table.size(); i-- > 0;)
        if (table[i] == s) return uint32_t(i);
    table.push_back(s);
    return uint32_t(table.size() - 1);
}

void FrameLog::frame(double ms, const std::string& what, const std::string& step) {
    // Tested before the frame is stored, so the samples fall before frames 0, 30, 60 and so on.
    if (frames_.size() % kFloorEvery == 0) sampleFloor();
    frames_.push_back({ms, intern(whats_, what), intern(steps_, step)});
}

double FrameLog::goalOf(const std::string& what) {
    if (what == "city" || what == "fight") return 6;
    if (what.rfind("board:", 0) == 0) return 8;
    return 0;
}

std::vector<FrameLog::Row> FrameLog::rows() const {
    const double floor = floorMs();
    std::vector<std::vector<double>> byKind(whats_.size());
    // A floor of 0, as a coarse clock may give, yields 0 floors instead of a division by zero.
    for (const Frame& f : frames_) byKind[f.what].push_back(floor > 0 ? f.ms / floor : 0);
    std::vector<Row> out;
    for (size_t i = 0; i < whats_.size(); ++i) {
        Row row;
        row.what = whats_[i];
        row.frames = byKind[i].size();
        row.median = median(byKind[i]);
        row.p95 = percentile(byKind[i], 95);
        row.goal = goalOf(row.what);
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<FrameLog::Heavy> FrameLog::heaviest(size_t count) const {
    std::vector<size_t> order(frames_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    count = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + long(count), order.end(), [&](size_t a, size_t b) {
        // The index settles ties, because partial_sort does not keep the order of equal elements.
        return frames_[a].ms != frames_[b].ms ? frames_[a].ms > frames_[b].ms : a < b;
    });
    const double floor = floorMs();
    std::vector<Heavy> out;
    for (size_t k = 0; k < count; ++k) {
        const Frame& f = frames_[order[k]];
        out.push_back({f.ms, floor > 0 ? f.ms / floor : 0, whats_[f.what], steps_[f.step], order[k]});
    }
    return out;
}

std::vector<std::string> FrameLog::report(const std::string& road, size_t heavy) const {
    std::vector<std::string> lines;
    lines.push_back("frames: " + road + " floor " + fixed(floorMs(), 3) + " ms, the median of " +
                    std::to_string(floors_.size()) + " copies; " + std::to_string(frames_.size()) + " frames");
    for (const Row& row : rows()) {
        std::string line = "frames: " + road + " kind " + row.what + " frames " + std::to_string(row.frames) +
                           " median " + fixed(row.median, 1) + "x p95 " + fixed(row.p95, 1) + "x goal ";
        // met() compares the unrounded median: 6.04 against a goal of 6 prints as "6.0x" and still
        // counts as missed.
        line += row.goal > 0 ? fixed(row.goal, 0) + "x " + (row.met() ? "met" : "missed") : "- -";
        lines.push_back(std::move(line));
    }
    size_t rank = 0;
    for (const Heavy& h : heaviest(heavy))
        lines.push_back("frames: " + road + " heavy " + std::to_string(++rank) + " " + fixed(h.floors, 1) + "x " +
                        fixed(h.ms, 2) + " ms frame " + std::to_string(h.index) + " on " + h.what + " at " + h.step);
    return lines;
}

StepNames::StepNames(const std::string& scriptText) {
    std::istringstream in(scriptText);
    // Blank and comment lines are kept as empty entries, so that line n of the script stays at
    // index n - 1.
    std::string line;
    while (std::getline(in, line)) lines_.push_back(withoutComment(trimmed(line)));
}

std::string StepNames::name(int line) const {
    if (line <= 0 || size_t(line) > lines_.size()) return "start";
    const std::string& text = lines_[size_t(line) - 1];
    std::string out = std::to_string(line) + " " + text;
    if (!isWait(text)) return out;
    for (int before = line - 1; before >= 1; --before) {
        const std::string& earlier = lines_[size_t(before) - 1];
        // Pictures and comments cause no frame of their own.
        if (earlier.empty() || isWait(earlier) || earlier.rfind("shot ", 0) == 0) continue;
        return out + ", after " + std::to_string(before) + " " + earlier;
    }
    return out;
}

}  // namespace rt

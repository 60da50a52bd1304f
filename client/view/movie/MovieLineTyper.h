#pragma once
// Types one line of markup into a movie box: every 40 ms one more character
// of the line's source is shown, a markup tag ("<" up to its ">") passing in
// one tick. A line of n plain characters takes n + 1 ticks, the first
// showing nothing; an empty line ends after one tick.
//
// A "<" without a ">" after it is malformed: the typer writes one
// diagnostic line, shows the whole line as plain text and ends it as complete,
// so the step that waits for it goes on.
#include <cstdint>
#include <functional>
#include <string>

#include "rt/core/Timers.h"

class MovieLineTyper {
public:
    static constexpr double PERIOD_MS = 40;
    static constexpr const char* MALFORMED = "任务对话描述代码填写不标准引发的错误";

    // show(prefix) puts the first characters on the box; done() runs once
    // when the whole line has been shown.
    MovieLineTyper(std::function<void(const std::string&)> show, std::function<void()> done)
        : show_(std::move(show)), done_(std::move(done)) {}
    ~MovieLineTyper() = default;
    MovieLineTyper(const MovieLineTyper&) = delete;
    MovieLineTyper& operator=(const MovieLineTyper&) = delete;

    // Starts typing the line (a line still typing is dropped).
    void start(const std::string& line);
    // Shows the whole line at once and ends it as complete (done() runs).
    void complete();
    // Stops typing without ending the line (the state goes back to 0).
    void cancel();
    // One tick of the interval.
    void tick();

    // 1 while typing, -1 once the line is complete, 0 before the first
    // line.
    int state() const { return state_; }
    bool typing() const { return state_ > 0; }
    const std::string& line() const { return line_; }

private:
    void finish();

    std::function<void(const std::string&)> show_;
    std::function<void()> done_;
    std::string line_;
    size_t count_ = 0;
    int state_ = 0;
    rt::TimerScope ticks_;
};

/*
 * Runs a test server as a child process, and pumps the runtime until a condition holds or a
 * real-time limit passes. Limits are measured on the steady clock, while the runtime's own clock
 * is moved in steps. Those steps pause while the caller is busy or a registered follower holds the
 * clock, each for a bounded stretch, and followers are told the time on every turn. Starting a
 * server waits for the line that names its port; stopping it collects and keeps the exit status.
 */
#include "ChildServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "rt/core/Runtime.h"

namespace testsupport {

// Leaves the runtime's clock alone. The condition is asked before the deadline, so it gets at
// least one try even with a limit of zero.
bool pumpUntil(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        rt::Runtime::get().pump();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

bool pumpAdvancingUntil(const std::function<bool()>& done, double seconds, double stepMs) {
    return pumpAdvancingUntil(done, {}, seconds, stepMs, 0);
}

namespace {

// The pointers are not owned: a follower has to be removed before it is destroyed, or the next
// turn calls a dead object.
std::vector<ClockFollower*>& followers() {
    static std::vector<ClockFollower*> list;
    return list;
}

void tellFollowers() {
    const double now = rt::Runtime::get().nowMs();
    for (auto* f : followers()) f->clockAt(now);
}

bool followerHolds() {
    const double now = rt::Runtime::get().nowMs();
    for (auto* f : followers())
        if (f->holdsClock(now)) return true;
    return false;
}

}  // namespace

void addClockFollower(ClockFollower* follower) {
    followers().push_back(follower);
    // A new follower learns the current time at once instead of waiting for the next move of the
    // clock.
    follower->clockAt(rt::Runtime::get().nowMs());
}

void removeClockFollower(ClockFollower* follower) { std::erase(followers(), follower); }

void advanceClock(double ms) {
    rt::Runtime::get().advance(ms);
    tellFollowers();
}

namespace {

// How long a hold has lasted: from the first turn it held in a row.
class Stretch {
public:
    using Clock = std::chrono::steady_clock;
    // Notes this turn; true while the hold has lasted no more than `most`.
    bool holds(bool hold, double mostSeconds) {
        if (!hold) {
            on_ = false;
            return false;
        }
        // Once the limit has passed, on_ stays set, so a hold that goes on remains spent; only a
        // turn without a hold earns a new full stretch.
        if (!on_) since_ = Clock::now(), on_ = true;
        return Clock::now() - since_ <= std::chrono::duration<double>(mostSeconds);
    }

private:
    bool on_ = false;
    Clock::time_point since_{};
};

}  // namespace

bool runClock(double ms, double seconds) {
    // `end` is in the runtime's time, `seconds` in real time. The clock moves in whole steps, so
    // it can stop somewhat past `end`.
    const double end = rt::Runtime::get().nowMs() + ms;
    return pumpAdvancingUntil([end] { return rt::Runtime::get().nowMs() >= end; }, seconds);
}

bool pumpAdvancingUntil(const std::function<bool()>& done, const std::function<bool()>& busy, double seconds,
                        double stepMs, double maxHoldSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    Stretch busyHold, followerHold;
    for (;;) {
        rt::Runtime::get().pump();
        const bool byBusy = busyHold.holds(busy && busy(), maxHoldSeconds);
        // Told on every turn, also of a move of the clock made outside
        // (a test's own advance): a hold at a timer's moment must end.
        tellFollowers();
        // Both holds are worked out before they are combined, so a busy turn still counts towards
        // the follower's stretch.
        const bool byFollower = followerHold.holds(!followers().empty() && followerHolds(), kFollowerHoldSeconds);
        if (!byBusy && !byFollower) advanceClock(stepMs);
        // Asked after the step, so a condition that was true on entry still costs one turn, and
        // one step of the clock if nothing holds it.
        if (done()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Returns an empty string once the child has reported its port, otherwise the reason for the
// failure.
std::string ChildServer::start(const std::vector<std::string>& argv, bool withInput) {
    if (argv.empty()) return "no program to start";
    stop();
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the started program; the copies dup2
    // makes at 0 and 1 do not carry the flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0) return "cannot make a pipe";
    int in[2] = {-1, -1};
    if (withInput && ::pipe2(in, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return "cannot make a pipe";
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        for (int fd : {out[0], out[1], in[0], in[1]})
            if (fd >= 0) ::close(fd);
        return "cannot fork";
    }
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        if (in[0] >= 0) ::dup2(in[0], 0);
        std::vector<std::string> args = argv;
        std::vector<char*> cargv;
        for (auto& a : args) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        ::execv(cargv[0], cargv.data());
        // Reached only if execv fails. _Exit skips the exit handlers and stream buffers the child
        // inherited from the test process.
        std::_Exit(127);
    }
    ::close(out[1]);
    if (in[0] >= 0) {
        ::close(in[0]);
        input_ = in[1];
        ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
    }
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[64];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        // A child that exits early closes the last write end, as the parent's is closed above, so
        // the read returns 0 and the wait ends before the 20 seconds.
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    ::close(out[0]);
    if (line.rfind("listening ", 0) != 0) {
        stop();
        return "the test server did not start (" + argv[0] + ")";
    }
    // "listening " is 10 characters long, so for "listening 8080" the number is read from the
    // first 8.
    port_ = std::atoi(line.c_str() + 10);
    return {};
}

// The pipe does not block, so a child that stops reading cannot hang the test. When it is full the
// result is false, though part of the text may have been written.
bool ChildServer::input(const std::string& text) {
    if (input_ < 0) return false;
    const ssize_t n = ::write(input_, text.data(), text.size());
    return n == static_cast<ssize_t>(text.size());
}

int ChildServer::stop() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    // With no child running, this repeats the last known status, so a second stop does no harm.
    if (pid_ <= 0) return status_;
    ::kill(pid_, SIGTERM);
    int st = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Zero means the child is still running. After 10 seconds it is killed, and the blocking wait
    // then collects it.
    while (::waitpid(pid_, &st, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &st, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    // A child ended by a signal has no exit code and reports -1, which includes one that does not
    // handle SIGTERM.
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return status_;
}

}  // namespace testsupport

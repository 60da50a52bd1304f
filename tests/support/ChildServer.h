#pragma once
// Test servers run as child processes on ephemeral loopback ports: a server
// prints "listening <port>" on its standard output once it accepts, then
// logs what it sees as JSON lines. Waits pump the runtime in loops bounded by
// a generous real-time deadline.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Pumps the runtime until `done` holds or `seconds` of real time pass.
bool pumpUntil(const std::function<bool()>& done, double seconds = 20);
// The same, moving the manual clock on by `stepMs` each turn, so that the
// client's timers run while it waits for the servers.
bool pumpAdvancingUntil(const std::function<bool()>& done, double seconds = 20, double stepMs = 5);
// The same, except that the clock stands still while `busy` holds (the
// servers are still working on what the client sent), for at most
// `maxHoldSeconds` of real time at a stretch: a client whose clock runs far
// ahead of real time would otherwise give up on answers a loaded machine
// has not delivered yet. An answer that never comes costs that much once.
bool pumpAdvancingUntil(const std::function<bool()>& done, const std::function<bool()>& busy, double seconds,
                        double stepMs = 5, double maxHoldSeconds = 10);

// Something outside the client that keeps time with the client's manual
// clock: a test server whose delays run on it. pumpAdvancingUntil tells it
// where the clock stands on every turn, and holds the clock while it says
// so (something of its own is due by then and not done yet), for at most
// kFollowerHoldSeconds of real time at a stretch.
class ClockFollower {
public:
    virtual ~ClockFollower() = default;
    virtual void clockAt(double ms) = 0;
    virtual bool holdsClock(double ms) const = 0;
};
inline constexpr double kFollowerHoldSeconds = 20;
void addClockFollower(ClockFollower* follower);
void removeClockFollower(ClockFollower* follower);
// Moves the manual clock on by `ms` and tells the followers (for a test
// that steps the clock itself).
void advanceClock(double ms);
// Pumps with the clock moving until `ms` of the client's time have passed
// (what a road waits while something settles, however loaded the machine),
// at most `seconds` of real time; false when that bound ran out.
bool runClock(double ms, double seconds = 60);

class ChildServer {
public:
    ChildServer() = default;
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;
    ~ChildServer() { stop(); }

    // Starts argv[0] with the arguments and waits for its "listening" line.
    // Returns an empty text on success, else what went wrong. With
    // `withInput` its standard input is a pipe that input() writes to.
    std::string start(const std::vector<std::string>& argv, bool withInput = false);
    // Writes to the server's standard input without waiting; false when
    // the pipe is full or gone (nothing of `text` is written then).
    bool input(const std::string& text);
    // Ends the server (SIGTERM, then SIGKILL after 10 s); returns its exit
    // status, -1 when it did not exit normally.
    int stop();
    bool running() const { return pid_ > 0; }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;  // the write end of the server's standard input
    int port_ = 0;
    int status_ = 0;
};

}  // namespace testsupport

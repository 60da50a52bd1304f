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
                        double stepMs = 5, double maxHoldSeconds = 1);

class ChildServer {
public:
    ChildServer() = default;
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;
    ~ChildServer() { stop(); }

    // Starts argv[0] with the arguments and waits for its "listening" line.
    // Returns an empty text on success, else what went wrong.
    std::string start(const std::vector<std::string>& argv);
    // Ends the server (SIGTERM, then SIGKILL after 10 s); returns its exit
    // status, -1 when it did not exit normally.
    int stop();
    bool running() const { return pid_ > 0; }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    int status_ = 0;
};

}  // namespace testsupport

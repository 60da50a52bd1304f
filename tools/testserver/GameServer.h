#pragma once
// The scripted game server: accepts client connections on one TCP port,
// decodes every client frame (unscrambles, checks the CRC and the sequence
// id), logs it and answers from the scenario. Single-threaded, poll-driven.
//
// Its delays run on its own clock: the real one, or, for a test that runs
// the client on a manual clock, the client's, told line by line ("t MS")
// on a control stream. Then a delay of 1500 ms is 1500 ms of the client's
// time however loaded the machine is, and the test holds the client's clock
// at a timer's moment until the server has sent what it sends then (the log
// names every timer with its moment and says when it fired).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pushes.h"
#include "Scenario.h"

namespace testserver {

// One JSON object per line, flushed at once, so a test can read the log
// while the server runs.
class Log {
public:
    explicit Log(std::FILE* out) : out_(out) {}
    void write(const nlohmann::json& line);

private:
    std::FILE* out_;
};

class GameServer {
public:
    using Clock = std::chrono::steady_clock;

    GameServer(Scenario scenario, Key key, Log& log);
    ~GameServer();

    // The clock follows the lines "t MS" read from `fd` (non-blocking)
    // instead of the real one; it never goes back and starts at 0.
    void followClock(int fd);
    // Sends the pushes of `set` at moments drawn from `seed`, on every
    // connection from its entry on (Pushes.h).
    void pushAtRandom(PushSet set, uint64_t seed);

    // Binds and listens; returns the port (the chosen one for port 0) or -1.
    int listen(const std::string& host, int port);
    // Takes the payments the channel's platform reports, on a Unix socket
    // made at `path` (a file there is replaced; it is removed when the server
    // ends). Each control connection sends one line "order ID AMOUNT" (ID
    // letters, digits, '-' and '_', AMOUNT a whole number of the channel's
    // money from 1 to kMaxOrderAmount) and gets one line back: "ok" once the
    // scenario's order rule has run its actions on the newest game
    // connection (its frames queued, its timers logged), else "refused " and
    // the reason; then the server closes it. At most kMaxControlConns at a
    // time (others are closed at once); a line longer than kMaxControlLine,
    // or none within kControlWaitMs of real time, is refused. False (with
    // errno set) when the socket cannot be made.
    bool listenControl(const std::string& path);
    static constexpr size_t kMaxControlConns = 4;
    static constexpr size_t kMaxControlLine = 128;
    static constexpr double kControlWaitMs = 2000;
    static constexpr int64_t kMaxOrderAmount = 1000000;
    // Serves until stop() or, with once, until the first connection ends.
    void run(bool once);
    void stop() { stopping_ = true; }
    // A flag set from a signal handler that ends run() as well.
    void setStopFlag(const volatile std::sig_atomic_t* flag) { stopFlag_ = flag; }
    int errors() const { return errors_; }

private:
    struct Conn {
        int fd = -1;
        int id = 0;
        Bytes in;
        Bytes out;
        int lastSeqIndex = -1;
        int frames = 0;
        std::vector<int> ruleUses;
        Values values;           // the player's, from the scenario's at the start
        Bytes floodFrame;        // a flood in progress: this frame ...
        uint64_t floodLeft = 0;  // ... this many more times
        uint64_t floodSent = 0;
        bool closeAfterFlush = false;
        bool dead = false;
        std::unique_ptr<PushState> pushes;
        bool pushesStarted = false;
    };
    struct ControlConn {
        int fd = -1;
        std::string line;
        Clock::time_point opened;
    };
    struct Timer {
        double dueMs;  // on the server's clock
        int id;
        int conn;
        Action action;
        int remaining;
        int push = -1;  // the index of a push of the push set, else -1
    };

    void accept();
    void readFrom(Conn& c);
    void takeFrames(Conn& c);
    void handleFrame(Conn& c, const ClientFrame& f);
    void runAction(Conn& c, const Action& a, bool fromTimer = false);
    void perform(Conn& c, const Action& a);
    void flush(Conn& c);
    void refillFlood(Conn& c);
    void endFlood(Conn& c);
    void closeConn(Conn& c, const char* by);
    void error(const Conn& c, const std::string& what);
    void fireTimers();
    double nowMs() const;
    void readClock();
    void addTimer(Timer t);
    void firePush(Conn& c, Timer& t);
    void startPushes(Conn& c);
    Conn* connById(int id);
    void acceptControl();
    void readControl(ControlConn& c);
    void answerControl(ControlConn& c, const std::string& answer);
    std::string takeOrder(const std::string& line);

    Scenario scenario_;
    Key key_;
    Log& log_;
    int listenFd_ = -1;
    int controlFd_ = -1;
    std::string controlPath_;
    std::vector<ControlConn> controls_;
    std::vector<int> orderUses_;
    int nextId_ = 1;
    std::map<int, std::unique_ptr<Conn>> conns_;
    std::vector<Timer> timers_;
    int nextTimerId_ = 1;
    Clock::time_point started_ = Clock::now();
    bool following_ = false;  // the clock follows the control stream
    int clockFd_ = -1;        // that stream while it is open, else -1 (poll skips it)
    double followedMs_ = 0;   // the followed clock
    std::string clockLine_;   // a line of it read in part
    std::optional<PushSet> pushSet_;
    uint64_t pushSeed_ = 0;
    bool stopping_ = false;
    const volatile std::sig_atomic_t* stopFlag_ = nullptr;
    bool servedOne_ = false;
    int errors_ = 0;
};

}  // namespace testserver

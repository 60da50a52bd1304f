#pragma once
// The scripted game server: accepts client connections on one TCP port,
// decodes every client frame (unscrambles, checks the CRC and the sequence
// id), logs it and answers from the scenario. Single-threaded, poll-driven.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

    // Binds and listens; returns the port (the chosen one for port 0) or -1.
    int listen(const std::string& host, int port);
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
        Bytes floodFrame;        // a flood in progress: this frame ...
        uint64_t floodLeft = 0;  // ... this many more times
        uint64_t floodSent = 0;
        bool closeAfterFlush = false;
        bool dead = false;
    };
    struct Timer {
        Clock::time_point due;
        int conn;
        Action action;
        int remaining;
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

    Scenario scenario_;
    Key key_;
    Log& log_;
    int listenFd_ = -1;
    int nextId_ = 1;
    std::map<int, std::unique_ptr<Conn>> conns_;
    std::vector<Timer> timers_;
    bool stopping_ = false;
    const volatile std::sig_atomic_t* stopFlag_ = nullptr;
    bool servedOne_ = false;
    int errors_ = 0;
};

}  // namespace testserver

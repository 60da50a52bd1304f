#pragma once
// Runs tools/testserver as a child process on an ephemeral loopback port
// and reads its JSON-lines log. Waiting is done by pumping the runtime in a
// loop bounded by a generous real-time deadline.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "ChildServer.h"
#include "TempDir.h"
#include "rt/core/Runtime.h"

namespace nettest {

inline std::string testServerPath() { return std::string(GAME_BINARY_DIR) + "/tools/testserver/testserver"; }

using testsupport::pumpUntil;

// The push set the test server sends at seeded moments when the variable
// GAME_TEST_PUSHES is set (tools/testserver/Pushes.h): a number is the seed,
// any other text draws one. 0 when it is not set.
inline uint64_t pushSeedFromEnvironment() {
    const char* text = std::getenv("GAME_TEST_PUSHES");
    if (!text || !*text) return 0;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    if (end != text && *end == 0 && seed != 0) return seed;
    return std::random_device{}() | 1u;
}

// How the server counts its delays.
enum class ServerClock {
    Real,    // on the real clock (a test that waits in real time)
    Client,  // on the client's manual clock, told on every turn of
             // pumpAdvancingUntil, which holds the clock at each of the
             // server's timers until it has fired
};

class TestServer : public testsupport::ClockFollower {
public:
    TestServer() = default;
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer() override { stop(); }

    // Starts the server with the scenario (JSON). Returns an empty text on
    // success, else what went wrong. A server on the client's clock also
    // sends the push set at seeded moments when GAME_TEST_PUSHES says so
    // (the seed is printed, so a failure replays).
    std::string start(const nlohmann::json& scenario, std::vector<std::string> args = {},
                      ServerClock clock = ServerClock::Real) {
        stop();
        cache_.clear();
        offset_ = 0;
        tally_ = {};
        dir_ = std::make_unique<testsupport::TempDir>("nettest");
        if (dir_->path().empty()) return "cannot make a temporary folder";
        std::string scenarioPath = *dir_ / "scenario.json";
        logPath_ = *dir_ / "log.jsonl";
        std::ofstream(scenarioPath) << scenario.dump(2);

        std::vector<std::string> argv = {testServerPath(), "--scenario", scenarioPath,    "--log", logPath_,
                                         "--port",         "0",          "--max-seconds", "300"};
        const bool follow = clock == ServerClock::Client;
        if (follow) {
            argv.insert(argv.end(), {"--clock", "stdin"});
            if (const uint64_t seed = pushSeedFromEnvironment()) {
                argv.insert(argv.end(), {"--pushes", std::string(GAME_SOURCE_DIR) + "/tools/testserver/pushes.json",
                                         "--push-seed", std::to_string(seed)});
                std::printf("the test server pushes at seeded moments: GAME_TEST_PUSHES=%llu replays them\n",
                            static_cast<unsigned long long>(seed));
                std::fflush(stdout);
            }
        }
        argv.insert(argv.end(), args.begin(), args.end());
        std::string error = child_.start(argv, follow);
        if (error.empty() && follow) {
            following_ = true;
            testsupport::addClockFollower(this);
        }
        return error;
    }

    // Ends the server; returns its exit status (1: it logged protocol errors).
    int stop() {
        if (following_) testsupport::removeClockFollower(this);
        following_ = false;
        inFlight_ = nullptr;
        told_ = -1;
        tally_ = {};
        return child_.stop();
    }

    // The server's clock follows the client's: told once the clock moves.
    void clockAt(double ms) override {
        if (ms == told_) return;
        char line[48];
        std::snprintf(line, sizeof line, "t %.3f\n", ms);
        if (child_.input(line)) told_ = ms;
    }
    // Also holds the clock while `inFlight` says the client and the server
    // have not yet taken what the other sent (a request's delay then counts
    // from the moment it was sent).
    void holdWhile(std::function<bool()> inFlight) { inFlight_ = std::move(inFlight); }
    // A timer of the server's is due by `ms` and has not fired yet, or
    // frames are in flight.
    bool holdsClock(double ms) const override {
        if (inFlight_ && inFlight_()) return true;
        for (const auto& [id, due] : tally().timers)
            if (due <= ms) return true;
        return false;
    }

    int port() const { return child_.port(); }

    // Every log line so far (read on from where the last call stopped).
    const std::vector<nlohmann::json>& log() const {
        std::ifstream in(logPath_, std::ios::binary);
        in.seekg(offset_);
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t start = 0;
        for (size_t nl; (nl = chunk.find('\n', start)) != std::string::npos; start = nl + 1) {
            std::string line = chunk.substr(start, nl - start);
            if (!line.empty()) cache_.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        offset_ += static_cast<std::streamoff>(start);
        return cache_;
    }

    std::vector<nlohmann::json> events(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (auto& l : log())
            if (l.value("event", "") == kind) out.push_back(l);
        return out;
    }
    std::vector<nlohmann::json> frames() const { return events("frame"); }
    // How many client frames the server has taken with all they started
    // (their replies queued, their timers logged).
    size_t framesHandled() const { return tally().handled; }
    // Bytes of the frames queued to the latest connection (raw sends and
    // floods not counted).
    uint64_t bytesSentToLatest() const { return tally().sentToLatest; }
    std::vector<nlohmann::json> errors() const { return events("error"); }

    // Pumps the runtime until the server has logged at least n frames.
    bool waitFrames(size_t n, double seconds = 20) const {
        return pumpUntil([&] { return frames().size() >= n; }, seconds);
    }

private:
    // What the clock's holds ask on every turn, kept up with the log as it
    // grows instead of read from its start each time.
    struct Tally {
        size_t lines = 0;  // log lines counted
        size_t handled = 0;
        int latest = -1;  // the latest connection
        uint64_t sentToLatest = 0;
        std::map<int, double> timers;  // the server's timers not fired yet, by id: due
    };
    const Tally& tally() const {
        const auto& lines = log();
        for (; tally_.lines < lines.size(); ++tally_.lines) {
            const auto& l = lines[tally_.lines];
            const std::string kind = l.value("event", "");
            if (kind == "handled") ++tally_.handled;
            else if (kind == "connect") tally_.latest = l.value("conn", -1), tally_.sentToLatest = 0;
            else if (kind == "send" && l.value("conn", -2) == tally_.latest)
                tally_.sentToLatest += l.value("bytes", uint64_t(0));
            else if (kind == "timer") tally_.timers[l.value("timer", 0)] = l.value("due", 0.0);
            else if (kind == "fire" && l.contains("next")) tally_.timers[l.value("timer", 0)] = l.value("next", 0.0);
            else if (kind == "fire") tally_.timers.erase(l.value("timer", 0));
        }
        return tally_;
    }

    std::unique_ptr<testsupport::TempDir> dir_;  // removed after the server has stopped
    bool following_ = false;
    std::function<bool()> inFlight_;
    double told_ = -1;  // the clock the server was last told
    mutable Tally tally_;
    std::string logPath_;
    testsupport::ChildServer child_;
    mutable std::vector<nlohmann::json> cache_;
    mutable std::streamoff offset_ = 0;
};

}  // namespace nettest

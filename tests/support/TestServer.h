#pragma once
// Runs tools/testserver as a child process on an ephemeral loopback port
// and reads its JSON-lines log. Waiting is done by pumping the runtime in a
// loop bounded by a generous real-time deadline.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChildServer.h"
#include "TempDir.h"
#include "rt/core/Runtime.h"

namespace nettest {

inline std::string testServerPath() { return std::string(GAME_BINARY_DIR) + "/tools/testserver/testserver"; }

using testsupport::pumpUntil;

class TestServer {
public:
    TestServer() = default;
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer() { stop(); }

    // Starts the server with the scenario (JSON). Returns an empty text on
    // success, else what went wrong.
    std::string start(const nlohmann::json& scenario, std::vector<std::string> args = {}) {
        dir_ = std::make_unique<testsupport::TempDir>("nettest");
        if (dir_->path().empty()) return "cannot make a temporary folder";
        std::string scenarioPath = *dir_ / "scenario.json";
        logPath_ = *dir_ / "log.jsonl";
        std::ofstream(scenarioPath) << scenario.dump(2);

        std::vector<std::string> argv = {testServerPath(), "--scenario", scenarioPath,    "--log", logPath_,
                                         "--port",         "0",          "--max-seconds", "300"};
        argv.insert(argv.end(), args.begin(), args.end());
        return child_.start(argv);
    }

    // Ends the server; returns its exit status (1: it logged protocol errors).
    int stop() { return child_.stop(); }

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
    // Bytes of the frames queued to the latest connection (raw sends and
    // floods not counted).
    uint64_t bytesSentToLatest() const {
        uint64_t sent = 0;
        int latest = -1;
        for (auto& l : log()) {
            const std::string kind = l.value("event", "");
            if (kind == "connect") latest = l.value("conn", -1), sent = 0;
            else if (kind == "send" && l.value("conn", -2) == latest) sent += l.value("bytes", uint64_t(0));
        }
        return sent;
    }
    std::vector<nlohmann::json> errors() const { return events("error"); }

    // Pumps the runtime until the server has logged at least n frames.
    bool waitFrames(size_t n, double seconds = 20) const {
        return pumpUntil([&] { return frames().size() >= n; }, seconds);
    }

private:
    std::unique_ptr<testsupport::TempDir> dir_;  // removed after the server has stopped
    std::string logPath_;
    testsupport::ChildServer child_;
    mutable std::vector<nlohmann::json> cache_;
    mutable std::streamoff offset_ = 0;
};

}  // namespace nettest

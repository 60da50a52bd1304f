#pragma once
// Runs tools/testserver as a child process on an ephemeral loopback port
// and reads its JSON-lines log. Waiting is done by pumping the runtime in a
// loop bounded by a generous real-time deadline.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/Runtime.h"

namespace nettest {

inline std::string testServerPath() { return std::string(GAME_BINARY_DIR) + "/tools/testserver/testserver"; }

// Pumps the runtime until `done` holds or `seconds` of real time pass.
inline bool pumpUntil(const std::function<bool()>& done, double seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        rt::Runtime::get().pump();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

class TestServer {
public:
    TestServer() = default;
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer() {
        stop();
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

    // Starts the server with the scenario (JSON). Returns an empty text on
    // success, else what went wrong.
    std::string start(const nlohmann::json& scenario, std::vector<std::string> args = {}) {
        char tmpl[] = "/tmp/nettest-XXXXXX";
        if (!::mkdtemp(tmpl)) return "cannot make a temporary folder";
        dir_ = tmpl;
        std::string scenarioPath = dir_ + "/scenario.json";
        logPath_ = dir_ + "/log.jsonl";
        std::ofstream(scenarioPath) << scenario.dump(2);

        std::vector<std::string> argv = {testServerPath(), "--scenario", scenarioPath, "--log", logPath_,
                                         "--port", "0", "--max-seconds", "300"};
        argv.insert(argv.end(), args.begin(), args.end());
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return "cannot make a pipe";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            std::vector<char*> cargv;
            for (auto& a : argv) cargv.push_back(a.data());
            cargv.push_back(nullptr);
            ::execv(cargv[0], cargv.data());
            std::_Exit(127);
        }
        ::close(out[1]);
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buf[64];
                ssize_t n = ::read(out[0], buf, sizeof buf);
                if (n <= 0) break;
                line.append(buf, static_cast<size_t>(n));
            }
        }
        ::close(out[0]);
        if (line.rfind("listening ", 0) != 0) return "the test server did not start (" + testServerPath() + ")";
        port_ = std::atoi(line.c_str() + 10);
        return {};
    }

    // Ends the server; returns its exit status (1: it logged protocol errors).
    int stop() {
        if (pid_ <= 0) return status_;
        ::kill(pid_, SIGTERM);
        int st = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (::waitpid(pid_, &st, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &st, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return status_;
    }

    int port() const { return port_; }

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
    std::vector<nlohmann::json> errors() const { return events("error"); }

    // Pumps the runtime until the server has logged at least n frames.
    bool waitFrames(size_t n, double seconds = 20) const {
        return pumpUntil([&] { return frames().size() >= n; }, seconds);
    }

private:
    std::string dir_;
    std::string logPath_;
    pid_t pid_ = -1;
    int port_ = 0;
    int status_ = 0;
    mutable std::vector<nlohmann::json> cache_;
    mutable std::streamoff offset_ = 0;
};

}  // namespace nettest

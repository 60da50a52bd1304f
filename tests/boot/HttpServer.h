/*
 * Starts the HTTP test server as a child process and learns its port from the first line the child
 * prints into a pipe. A test calls start, hands base() to the code it exercises, then reads
 * requests() or paths(), which parse the log file afresh on each call. The child belongs to the
 * object: stop ends and reaps it, and the destructor calls stop. The port and the log path mean
 * something only after start.
 */
#pragma once
// Runs tools/testserver/http (the static HTTP side of the test server) as a
// child process on an ephemeral loopback port, serving one folder, and reads
// its JSON-lines log of requests.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace boottest {

class HttpServer {
public:
    HttpServer() = default;
    // A copy would hold the same process id, and both objects would signal and wait for one child.
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer() { stop(); }

    static std::string program() { return std::string(GAME_BINARY_DIR) + "/tools/testserver/http/testserver-http"; }

    // Serves `root`; extra arguments such as {"--fail", "/x"}. Returns an
    // empty text on success, else what went wrong.
    std::string start(const std::string& root, const std::string& logPath, std::vector<std::string> args = {}) {
        // Kept because requests() opens the log again by this path.
        logPath_ = logPath;
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        std::vector<std::string> argv = {program(), "--root", root, "--log", logPath, "--port", "0",
                                         "--max-seconds", "300"};
        argv.insert(argv.end(), args.begin(), args.end());
        int out[2];
        // With O_CLOEXEC both pipe ends close at exec. The copy that dup2 puts on descriptor 1
        // does not carry the flag, so the child's standard output stays connected.
        if (::pipe2(out, O_CLOEXEC) != 0) return "cannot make a pipe";
        // If fork fails, pid_ is -1. The pipe then has no writer, the loop below ends at its first
        // read, and start returns its error text.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            std::vector<char*> cargv;
            for (auto& a : argv) cargv.push_back(a.data());
            // execv finds the end of the arguments by this null pointer.
            cargv.push_back(nullptr);
            ::execv(cargv[0], cargv.data());
            // Reached only when execv fails. _Exit skips the exit handlers of the test process, of
            // which the child is a copy.
            std::_Exit(127);
        }
        ::close(out[1]);
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The line may arrive in pieces, so they are joined until a newline shows. The 100 ms poll
        // lets the deadline be checked while the child is silent.
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[64];
            ssize_t n = ::read(out[0], buf, sizeof buf);
            // End of file here means that the child closed its output or died before finishing the
            // line.
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        ::close(out[0]);
        // rfind at position 0 tests for a prefix. On failure pid_ stays set, so stop or the
        // destructor still reaps a child that runs.
        if (line.rfind("listening ", 0) != 0) return "the HTTP test server did not start (" + program() + ")";
        // "listening " has 10 characters, so "listening 40123" gives 40123.
        port_ = std::atoi(line.c_str() + 10);
        return {};
    }

    void stop() {
        // Makes a second stop do nothing. It also keeps 0 and -1 from kill, where they address
        // whole groups of processes.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int st = 0;
        ::waitpid(pid_, &st, 0);
        pid_ = -1;
    }

    int port() const { return port_; }
    // Ends in a slash, so a relative entry can be appended directly.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Every request logged so far, in order.
    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(logPath_);
        std::string line;
        while (std::getline(in, line)) {
            // With exceptions off a broken line gives a discarded value, which is no object. A
            // line the server is still writing is thus skipped.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == "http") out.push_back(j);
        }
        return out;
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (auto& r : requests()) out.push_back(r.value("path", ""));
        return out;
    }

private:
    std::string logPath_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace boottest

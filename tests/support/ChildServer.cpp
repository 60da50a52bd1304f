#include "ChildServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "rt/core/Runtime.h"

namespace testsupport {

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

bool pumpAdvancingUntil(const std::function<bool()>& done, const std::function<bool()>& busy, double seconds,
                        double stepMs, double maxHoldSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    const auto maxHold = std::chrono::duration<double>(maxHoldSeconds);
    std::optional<Clock::time_point> holdingSince;
    for (;;) {
        rt::Runtime::get().pump();
        const bool hold = busy && busy();
        if (!hold) holdingSince.reset();
        else if (!holdingSince) holdingSince = Clock::now();
        if (!hold || Clock::now() - *holdingSince > maxHold) rt::Runtime::get().advance(stepMs);
        if (done()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::string ChildServer::start(const std::vector<std::string>& argv) {
    if (argv.empty()) return "no program to start";
    stop();
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return "cannot make a pipe";
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return "cannot fork";
    }
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        std::vector<std::string> args = argv;
        std::vector<char*> cargv;
        for (auto& a : args) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        ::execv(cargv[0], cargv.data());
        std::_Exit(127);
    }
    ::close(out[1]);
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[64];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    ::close(out[0]);
    if (line.rfind("listening ", 0) != 0) {
        stop();
        return "the test server did not start (" + argv[0] + ")";
    }
    port_ = std::atoi(line.c_str() + 10);
    return {};
}

int ChildServer::stop() {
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

}  // namespace testsupport

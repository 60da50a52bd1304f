// testserver: a scripted local game server for end-to-end tests.
//
//   testserver --scenario FILE [--host 127.0.0.1] [--port 0] [--log FILE]
//              [--key K] [--once] [--max-seconds 600] [--clock stdin]
//              [--pushes FILE --push-seed N] [--control SOCKET]
//
// --clock stdin: the delays run on the clock of the lines "t MS" read on
// standard input (a test's manual clock) instead of the real one.
// --pushes: the push set of FILE (Pushes.h) sent at moments drawn from N.
// --control: the Unix socket on which the channel's platform (the account
// web service, testserver-http --game-control) reports payments, answered by
// the scenario's order rules (GameServer::listenControl).
//
// Prints "listening <port>" on stdout once it accepts connections. The log
// (stderr by default) gets one JSON object per line: connect, frame, send,
// close and error events. Errors (bad checksum, bad sequence id, bad
// length) are protocol faults of the client; the exit status is 1 when
// there were any.
#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "GameServer.h"
#include "ServerProcess.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

int usage() {
    std::fprintf(stderr,
                 "usage: testserver --scenario FILE [--host H] [--port N] [--log FILE] [--key K] [--once]"
                 " [--max-seconds N] [--clock stdin] [--pushes FILE --push-seed N] [--control SOCKET]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenarioFile, host = "127.0.0.1", logFile, keyText, pushFile, controlPath;
    int port = 0;
    bool once = false, clockOnStdin = false;
    uint64_t pushSeed = 0;
    int maxSeconds = 600;
    testserver::ServerArgs args("testserver", argc, argv);
    while (args.next()) {
        if (args.is("--scenario")) scenarioFile = args.value();
        else if (args.is("--host")) host = args.value();
        else if (args.is("--port")) port = std::atoi(args.value().c_str());
        else if (args.is("--log")) logFile = args.value();
        else if (args.is("--key")) keyText = args.value();
        else if (args.is("--once")) once = true;
        else if (args.is("--max-seconds")) maxSeconds = std::atoi(args.value().c_str());
        else if (args.is("--clock")) {
            if (args.value() != "stdin") return usage();
            clockOnStdin = true;
        } else if (args.is("--pushes")) pushFile = args.value();
        else if (args.is("--push-seed")) pushSeed = std::strtoull(args.value().c_str(), nullptr, 10);
        else if (args.is("--control")) controlPath = args.value();
        else return usage();
    }
    if (scenarioFile.empty()) return usage();

    // Do not outlive the test that started us.
    testserver::guardServerProcess(onSignal, maxSeconds);

    std::string error;
    auto doc = testserver::readScenarioFile(scenarioFile, error);
    if (!doc) {
        std::fprintf(stderr, "testserver: %s\n", error.c_str());
        return 2;
    }
    testserver::Scenario scenario;
    if (!testserver::loadScenario(*doc, scenario, error)) {
        std::fprintf(stderr, "testserver: %s: %s\n", scenarioFile.c_str(), error.c_str());
        return 2;
    }
    std::optional<testserver::PushSet> pushes;
    if (!pushFile.empty()) {
        auto set = testserver::readJsonFile(pushFile, error);
        if (!set) {
            std::fprintf(stderr, "testserver: %s\n", error.c_str());
            return 2;
        }
        pushes.emplace();
        if (!testserver::loadPushSet(*set, *pushes, error)) {
            std::fprintf(stderr, "testserver: %s: %s\n", pushFile.c_str(), error.c_str());
            return 2;
        }
    }

    testserver::Key key = testserver::kDefaultKey;
    if (!keyText.empty()) {
        auto k = testserver::parseKey(keyText);
        if (!k) {
            std::fprintf(stderr, "testserver: --key is not eight byte values\n");
            return 2;
        }
        key = *k;
    }
    if (scenario.key) key = *scenario.key;

    std::FILE* logOut = testserver::openServerLog("testserver", logFile);
    if (!logOut) return 2;
    testserver::Log log(logOut);
    testserver::GameServer server(std::move(scenario), key, log);
    server.setStopFlag(&gStop);
    if (clockOnStdin) {
        ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
        server.followClock(0);
    }
    if (pushes) server.pushAtRandom(std::move(*pushes), pushSeed);
    int actual = server.listen(host, port);
    if (actual < 0) {
        std::fprintf(stderr, "testserver: cannot listen on %s:%d: %s\n", host.c_str(), port, std::strerror(errno));
        return 2;
    }
    if (!controlPath.empty() && !server.listenControl(controlPath)) {
        std::fprintf(stderr, "testserver: cannot listen on %s: %s\n", controlPath.c_str(), std::strerror(errno));
        return 2;
    }
    log.write({{"event", "listening"}, {"port", actual}});
    std::printf("listening %d\n", actual);
    std::fflush(stdout);

    server.run(once);
    int errors = server.errors();
    if (logOut != stderr) std::fclose(logOut);
    return errors > 0 ? 1 : 0;
}

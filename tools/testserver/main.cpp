// testserver: a scripted local game server for end-to-end tests.
//
//   testserver --scenario FILE [--host 127.0.0.1] [--port 0] [--log FILE]
//              [--key K] [--once] [--max-seconds 600]
//
// Prints "listening <port>" on stdout once it accepts connections. The log
// (stderr by default) gets one JSON object per line: connect, frame, send,
// close and error events. Errors (bad checksum, bad sequence id, bad
// length) are protocol faults of the client; the exit status is 1 when
// there were any.
#include <signal.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "GameServer.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

void onAlarm(int) { std::_Exit(3); }

int usage() {
    std::fprintf(stderr,
                 "usage: testserver --scenario FILE [--host H] [--port N] [--log FILE] [--key K] [--once]"
                 " [--max-seconds N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenarioFile, host = "127.0.0.1", logFile, keyText;
    int port = 0;
    bool once = false;
    int maxSeconds = 600;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "testserver: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--scenario") scenarioFile = next();
        else if (a == "--host") host = next();
        else if (a == "--port") port = std::atoi(next().c_str());
        else if (a == "--log") logFile = next();
        else if (a == "--key") keyText = next();
        else if (a == "--once") once = true;
        else if (a == "--max-seconds") maxSeconds = std::atoi(next().c_str());
        else return usage();
    }
    if (scenarioFile.empty()) return usage();

    // Do not outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::signal(SIGTERM, onSignal);
    ::signal(SIGINT, onSignal);
    ::signal(SIGPIPE, SIG_IGN);
    if (maxSeconds > 0) {
        ::signal(SIGALRM, onAlarm);
        ::alarm(static_cast<unsigned>(maxSeconds));
    }

    std::ifstream in(scenarioFile);
    if (!in) {
        std::fprintf(stderr, "testserver: cannot read %s\n", scenarioFile.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "testserver: %s is not JSON: %s\n", scenarioFile.c_str(), e.what());
        return 2;
    }
    testserver::Scenario scenario;
    std::string error;
    if (!testserver::loadScenario(doc, scenario, error)) {
        std::fprintf(stderr, "testserver: %s: %s\n", scenarioFile.c_str(), error.c_str());
        return 2;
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

    std::FILE* logOut = stderr;
    if (!logFile.empty()) {
        logOut = std::fopen(logFile.c_str(), "w");
        if (!logOut) {
            std::fprintf(stderr, "testserver: cannot write %s\n", logFile.c_str());
            return 2;
        }
    }
    testserver::Log log(logOut);
    testserver::GameServer server(std::move(scenario), key, log);
    server.setStopFlag(&gStop);
    int actual = server.listen(host, port);
    if (actual < 0) {
        std::fprintf(stderr, "testserver: cannot listen on %s:%d: %s\n", host.c_str(), port, std::strerror(errno));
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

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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "GameServer.h"
#include "ServerProcess.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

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
    testserver::ServerArgs args("testserver", argc, argv);
    while (args.next()) {
        if (args.is("--scenario")) scenarioFile = args.value();
        else if (args.is("--host")) host = args.value();
        else if (args.is("--port")) port = std::atoi(args.value().c_str());
        else if (args.is("--log")) logFile = args.value();
        else if (args.is("--key")) keyText = args.value();
        else if (args.is("--once")) once = true;
        else if (args.is("--max-seconds")) maxSeconds = std::atoi(args.value().c_str());
        else return usage();
    }
    if (scenarioFile.empty()) return usage();

    // Do not outlive the test that started us.
    testserver::guardServerProcess(onSignal, maxSeconds);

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

    std::FILE* logOut = testserver::openServerLog("testserver", logFile);
    if (!logOut) return 2;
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

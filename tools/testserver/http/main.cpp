// testserver-http: the HTTP side of the local test server. Serves the
// resource root for the asset list, the downloads and the loader list, the
// resource server's version file and the account web service's server
// list and payment reports.
//
//   testserver-http --root DIR [--host 127.0.0.1] [--port 0] [--log FILE]
//                   [--alias PATH=FILE]... [--fail PATH]... [--max-seconds 600]
//                   [--version-line TEXT] [--game-key K] [--app-secret S]
//                   [--servers JSON] [--game-control SOCKET]
//
// --version-line is the version file's line ("{base}" stands for the
// server's own address; default "1.2.0|{base}|0"); --game-key and
// --app-secret are the account service's (defaults: the client's default
// settings); --servers the JSON array of servers it lists (default none);
// --game-control the game server's control socket (testserver --control),
// on which the payments reported to the account service are passed on.
//
// Prints "listening <port>" on stdout once it accepts connections. The log
// (stderr by default) gets one JSON object per request:
//   {"event":"http","method":"GET","path":"/config/loaderlist.xml",
//    "query":"rev=","status":200,"bytes":1234}
// The asset list of any version ("/<version>downConfig.txt") is served from
// config/downConfig.txt unless an alias names it.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "StaticHttp.h"
#include "testserver/ServerProcess.h"

namespace {

std::atomic<bool> gStop{false};
void onSignal(int) { gStop = true; }

int usage() {
    std::fprintf(stderr,
                 "usage: testserver-http --root DIR [--host H] [--port N] [--log FILE] [--alias PATH=FILE]..."
                 " [--fail PATH]... [--max-seconds N] [--version-line TEXT] [--game-key K] [--app-secret S]"
                 " [--servers JSON] [--game-control SOCKET]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    testserver::http::Options options;
    options.versionLine = "1.2.0|{base}|0";
    options.gameKey = "3f9a1c7e5b2d4806a1e9c3b7d5f20846";
    options.appSecret = "8d41e2b9c7a05f3e6b1d9c4a2e7f5038";
    std::string host = "127.0.0.1", logFile;
    int port = 0, maxSeconds = 600;
    testserver::ServerArgs args("testserver-http", argc, argv);
    while (args.next()) {
        if (args.is("--root")) options.root = args.value();
        else if (args.is("--host")) host = args.value();
        else if (args.is("--port")) port = std::atoi(args.value().c_str());
        else if (args.is("--log")) logFile = args.value();
        else if (args.is("--fail")) options.fail.insert(args.value());
        else if (args.is("--max-seconds")) maxSeconds = std::atoi(args.value().c_str());
        else if (args.is("--version-line")) options.versionLine = args.value();
        else if (args.is("--game-key")) options.gameKey = args.value();
        else if (args.is("--app-secret")) options.appSecret = args.value();
        else if (args.is("--game-control")) options.gameControl = args.value();
        else if (args.is("--servers")) {
            options.servers = nlohmann::json::parse(args.value(), nullptr, false);
            if (!options.servers.is_array()) {
                std::fprintf(stderr, "testserver-http: --servers takes a JSON array\n");
                return 2;
            }
        } else if (args.is("--alias")) {
            std::string kv = args.value();
            auto eq = kv.find('=');
            if (eq == std::string::npos) return usage();
            options.alias[kv.substr(0, eq)] = kv.substr(eq + 1);
        } else {
            return usage();
        }
    }
    if (options.root.empty()) return usage();

    testserver::guardServerProcess(onSignal, maxSeconds);

    std::FILE* logOut = testserver::openServerLog("testserver-http", logFile);
    if (!logOut) return 2;
    auto sink = [logOut](const nlohmann::json& line) {
        std::fprintf(logOut, "%s\n", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        std::fflush(logOut);
    };

    testserver::http::StaticHttp server(options, sink);
    int bound = server.start(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "testserver-http: cannot listen on %s:%d\n", host.c_str(), port);
        return 2;
    }
    sink({{"event", "listening"}, {"port", bound}});
    std::printf("listening %d\n", bound);
    std::fflush(stdout);
    while (!gStop) ::usleep(50 * 1000);
    // Every request is logged and flushed as it is answered; idle
    // keep-alive connections need no goodbye.
    std::fflush(logOut);
    std::_Exit(0);
}

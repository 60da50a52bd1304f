#pragma once
// Runs tools/testserver/http (the static HTTP side of the test server) as a
// child process on an ephemeral loopback port, serving one folder, and reads
// its JSON-lines log of requests.

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChildServer.h"

namespace boottest {

class HttpServer {
public:
    HttpServer() = default;
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    static std::string program() { return std::string(GAME_BINARY_DIR) + "/tools/testserver/http/testserver-http"; }

    // Serves `root`; extra arguments such as {"--fail", "/x"}. Returns an
    // empty text on success, else what went wrong.
    std::string start(const std::string& root, const std::string& logPath, std::vector<std::string> args = {}) {
        logPath_ = logPath;
        std::vector<std::string> argv = {program(), "--root",        root, "--log", logPath, "--port",
                                         "0",       "--max-seconds", "300"};
        argv.insert(argv.end(), args.begin(), args.end());
        return child_.start(argv);
    }

    void stop() { child_.stop(); }

    int port() const { return child_.port(); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(child_.port()) + "/"; }

    // Every request logged so far, in order.
    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(logPath_);
        std::string line;
        while (std::getline(in, line)) {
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
    testsupport::ChildServer child_;
};

}  // namespace boottest

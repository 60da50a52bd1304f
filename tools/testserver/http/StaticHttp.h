#pragma once
// The static HTTP side of the test server: serves the files below one root
// folder (the client's resource root) for the asset list, the downloads and
// the loader list, and logs every request as one JSON line.
//
// Paths are taken relative to the root; a path that would leave it ("..",
// absolute, NUL) is answered 404 like a missing file. Aliases map a request
// path to another file below the root (the asset list is asked for as
// "<version>downConfig.txt" while the file is config/downConfig.txt).
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace testserver::http {

struct Options {
    std::string root;                          // folder served at "/"
    std::map<std::string, std::string> alias;  // request path -> file below root
    std::set<std::string> fail;                // request paths answered 404
    // "/<version>downConfig.txt" (no "/" after the first) without an alias
    // of its own is served from config/downConfig.txt.
    bool versionedAssetList = true;
};

// The file a request path stands for, or nullopt when it leaves the root or
// is answered 404 on purpose.
std::optional<std::string> resolve(const Options& options, const std::string& path);

class StaticHttp {
public:
    using LogSink = std::function<void(const nlohmann::json&)>;

    StaticHttp(Options options, LogSink log);
    ~StaticHttp();

    // Binds (port 0: any free one) and serves on a thread of its own.
    // Returns the port, or -1.
    int start(const std::string& host, int port);
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testserver::http

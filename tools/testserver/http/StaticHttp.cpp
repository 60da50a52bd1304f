#include "StaticHttp.h"

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace testserver::http {

namespace {

// Splits the path into clean steps; nullopt when a step is "..", the path
// holds a NUL or a backslash, or nothing is left.
std::optional<std::string> cleanRelative(const std::string& path) {
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return std::nullopt;
    std::vector<std::string> steps;
    std::stringstream in(path);
    std::string step;
    while (std::getline(in, step, '/')) {
        if (step.empty() || step == ".") continue;
        if (step == "..") return std::nullopt;
        steps.push_back(step);
    }
    if (steps.empty()) return std::nullopt;
    std::string out;
    for (const auto& s : steps) out += (out.empty() ? "" : "/") + s;
    return out;
}

std::string contentType(const std::string& file) {
    auto dot = file.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
    if (ext == "xml") return "text/xml; charset=utf-8";
    if (ext == "txt" || ext == "css") return "text/plain; charset=utf-8";
    if (ext == "json") return "application/json";
    if (ext == "png") return "image/png";
    if (ext == "jpg") return "image/jpeg";
    if (ext == "zip") return "application/zip";
    return "application/octet-stream";
}

}  // namespace

std::optional<std::string> resolve(const Options& options, const std::string& path) {
    if (options.fail.count(path)) return std::nullopt;
    std::string target = path;
    if (auto alias = options.alias.find(path); alias != options.alias.end()) {
        target = alias->second;
    } else if (options.versionedAssetList) {
        static const std::string kList = "downConfig.txt";
        if (path.size() > kList.size() && path.compare(path.size() - kList.size(), kList.size(), kList) == 0 &&
            path.find('/', 1) == std::string::npos)
            target = "config/" + kList;
    }
    auto relative = cleanRelative(target);
    if (!relative) return std::nullopt;
    return options.root + "/" + *relative;
}

struct StaticHttp::Impl {
    Options options;
    LogSink log;
    std::mutex logMutex;
    httplib::Server server;
    std::thread thread;

    void write(const nlohmann::json& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        if (log) log(line);
    }

    void handle(const httplib::Request& req, httplib::Response& res) {
        std::string query;
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        int status = 404;
        size_t bytes = 0;
        if (auto file = resolve(options, req.path)) {
            std::ifstream in(*file, std::ios::binary);
            if (in) {
                std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                bytes = body.size();
                status = 200;
                res.set_content(std::move(body), contentType(*file).c_str());
            }
        }
        res.status = status;
        if (status != 200) res.set_content("not found", "text/plain");
        write({{"event", "http"},
               {"method", req.method},
               {"path", req.path},
               {"query", query},
               {"status", status},
               {"bytes", bytes}});
    }
};

StaticHttp::StaticHttp(Options options, LogSink log) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->log = std::move(log);
    // Short keep-alive waits, so that stopping does not linger on idle
    // connections.
    impl_->server.set_keep_alive_timeout(1);
    impl_->server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { impl_->handle(req, res); });
}

StaticHttp::~StaticHttp() { stop(); }

int StaticHttp::start(const std::string& host, int port) {
    int bound = port == 0 ? impl_->server.bind_to_any_port(host.c_str())
                          : (impl_->server.bind_to_port(host.c_str(), port) ? port : -1);
    if (bound < 0) return -1;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    return bound;
}

void StaticHttp::stop() {
    if (!impl_) return;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace testserver::http

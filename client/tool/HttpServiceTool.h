#pragma once
// Web requests of the start screens (the server list). One instance; each
// request has a loader of its own, kept until it ends. A request ends with
// exactly one call: resultFunction with the reply text, or falutFunction
// with "errorID:" and the platform's error number (an HTTP status of 400 or
// more, a transfer error, or 28 when no answer came within the time-out of
// the setting "http.timeoutMs", default 30000; 0 waits for ever).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class UrlLoader;
}

class HttpServiceTool {
public:
    using Result = std::function<void(const std::string&)>;
    using Variables = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* TIMEOUT_SETTING = "http.timeoutMs";
    static constexpr double DEFAULT_TIMEOUT_MS = 30000;

    static HttpServiceTool& instance();
    HttpServiceTool(const HttpServiceTool&) = delete;
    HttpServiceTool& operator=(const HttpServiceTool&) = delete;

    // Sends the request with the form variables by the method ("POST" or
    // "GET").
    void request(const std::string& url, const Variables& param, Result resultFunction = nullptr,
                 Result falutFunction = nullptr, const std::string& method = "POST");
    // Requests still running.
    size_t pending() const { return loaders_.size(); }
    // Drops every running request without calling back (tests).
    void cancelAll();

private:
    HttpServiceTool() = default;
    void finish(int id);

    int nextId_ = 0;
    std::map<int, std::shared_ptr<rt::UrlLoader>> loaders_;
};

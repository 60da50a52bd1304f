#pragma once
// A cpp-httplib server on an ephemeral loopback port, run on its own thread
// for the duration of a test, plus a helper that pumps the runtime until a
// condition holds or a generous real-time deadline passes.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "rt/core/Runtime.h"

namespace iotest {

class HttpTestServer {
public:
    // `routes` may add handlers of its own before the server starts.
    explicit HttpTestServer(const std::function<void(httplib::Server&)>& routes = {}) {
        if (routes) routes(server);
        server.Get("/hello",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            for (const char* k : {"a", "b", "c"}) out += std::string(k) + "=" + req.get_param_value(k) + "|";
            res.set_content(out, "text/plain");
        });
        server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            lastContentType = req.get_header_value("Content-Type");
            std::string out = req.params.empty() ? "empty" : "";
            for (auto& [k, v] : req.params) out += k + "=" + v + "|";
            res.set_content(out, "text/plain");
        });
        server.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(big.size(), "application/octet-stream",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         size_t n = std::min<size_t>(length, 32768);
                                         sink.write(big.data() + offset, n);
                                         std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                         return true;
                                     });
        });
        server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 10000 bytes, sends 1000 and drops the connection.
            res.set_content_provider(10000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         std::string part(1000, 'x');
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!release && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            res.set_content("late", "text/plain");
        });
        server.set_keep_alive_max_count(1);
        big.resize(300000);
        for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        // Like a resource server: answers go out at once, and a connection
        // serves many requests.
        server.set_tcp_nodelay(true);
        server.set_keep_alive_max_count(100);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only works once the accept loop runs: wait for it, or a
        // quick test could end before the thread started and never join.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!server.is_running() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~HttpTestServer() {
        release = true;
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::string big;
    std::string lastContentType;
    std::atomic<bool> release{false};
    int port = 0;
    std::thread thread;
};

// Pumps the runtime's pollers until `done` or the deadline.
inline bool pumpUntil(const std::function<bool()>& done, double seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        rt::Runtime::get().pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace iotest

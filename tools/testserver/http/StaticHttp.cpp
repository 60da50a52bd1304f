/*
 * Answers HTTP requests from files below a root folder, from a generated version line, and from
 * two POST handlers that check a key and a sign. A GET goes through path mapping and cleaning to a
 * file, and falls back to the version line when no file opens. An accepted payment report is
 * passed to the game server over a Unix socket, and the reply there decides the HTTP status. The
 * handlers share the options, set before serving starts, and a log guarded by a mutex. Each
 * handler writes one log line after its answer is settled.
 */
#include "StaticHttp.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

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
        // Doubled slashes, a leading slash and "." vanish here, so "//a/./b" becomes "a/b".
        if (step.empty() || step == ".") continue;
        if (step == "..") return std::nullopt;
        steps.push_back(step);
    }
    if (steps.empty()) return std::nullopt;
    std::string out;
    for (const auto& s : steps) out += (out.empty() ? "" : "/") + s;
    return out;
}

// The match is on the exact, case-sensitive text after the last dot; anything unlisted, or a name
// with no dot, is sent as plain bytes.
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

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // EVP_Digest sets `n` to the digest's length, 16 for MD5, which the loop turns into 32 digits.
    EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The inner digest is joined to the secret as its 32 hex characters, not as 16 raw bytes; the
// other end must do the same to get an equal sign.
std::string serverListSign(const std::string& gameKey, const std::string& appSecret) {
    return md5Hex(md5Hex("game_key=" + gameKey) + appSecret);
}

// One connection carries one order and one answer. Once the socket is open, each outcome leaves
// through the single close at the end, with either `answer` set or `error` filled in.
std::optional<std::string> tellControl(const std::string& path, const std::string& line, int waitMs,
                                       std::string& error) {
    sockaddr_un addr{};
    // A path as long as sun_path is refused too, because the copy below needs one more byte for
    // the terminating NUL.
    if (path.empty() || path.size() >= sizeof addr.sun_path) {
        error = "the control socket's path is empty or too long";
        return std::nullopt;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("no socket: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> answer;
    const std::string out = line + "\n";
    // MSG_NOSIGNAL makes a peer that has already hung up show as a failed send; without it SIGPIPE
    // could end the whole process. A partial send also counts as failure, since the line would be
    // cut short.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        error = std::string("the game server's control socket: ") + std::strerror(errno);
    } else if (::send(fd, out.data(), out.size(), MSG_NOSIGNAL) != ssize_t(out.size())) {
        error = "the game server took no order line";
    } else {
        // The deadline is fixed once and each poll gets only the time left, so an answer trickling
        // in byte by byte can't stretch the wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        std::string in;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) {
                error = "the game server did not answer in time";
                break;
            }
            char buf[256];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0) in.append(buf, size_t(n));
            // The newline is looked for before the end-of-stream and size checks, so a complete
            // line is accepted whatever its length. Text after the first newline is dropped.
            if (const size_t nl = in.find('\n'); nl != std::string::npos) {
                answer = in.substr(0, nl);
                break;
            }
            // Zero means the peer closed, negative an error. The size limit stops a peer that
            // keeps sending without a newline from growing the buffer until the deadline.
            if (n <= 0 || in.size() > 1024) {
                error = "the game server's answer is not a line";
                break;
            }
        }
    }
    ::close(fd);
    return answer;
}

std::string versionFileLine(const Options& options, const std::string& base) {
    std::string line = options.versionLine;
    const std::string mark = "{base}";
    // The search resumes behind the inserted text, so a base that itself held the mark would not
    // be expanded again and loop forever. With base "B/", "1.2.0|{base}|0" becomes "1.2.0|B/|0".
    for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + base.size()))
        line.replace(at, mark.size(), base);
    return line;
}

bool isVersionFilePath(const std::string& path) {
    static const std::string head = "/version/";
    if (path.rfind(head, 0) != 0) return false;
    const size_t slash = path.find('/', head.size());
    // The second test refuses an empty middle step, as in "/version//version_x.txt".
    if (slash == std::string::npos || slash == head.size()) return false;
    const std::string file = path.substr(slash + 1);
    // "version_" and ".txt" take 12 characters together, so more than 12 demands at least one
    // between them: "version_x.txt" has 13 and passes. No further slash may follow.
    return file.rfind("version_", 0) == 0 && file.size() > 12 && file.find('/') == std::string::npos &&
           file.compare(file.size() - 4, 4, ".txt") == 0;
}

// Failing paths are matched on the request path as received, before aliases, so naming an alias's
// target there doesn't block the alias. The result is only a name; whether the file exists shows
// when the caller opens it.
std::optional<std::string> resolve(const Options& options, const std::string& path) {
    if (options.fail.count(path)) return std::nullopt;
    std::string target = path;
    if (auto alias = options.alias.find(path); alias != options.alias.end()) {
        target = alias->second;
    } else if (options.versionedAssetList) {
        static const std::string kList = "downConfig.txt";
        // The list name has 14 characters and the path must be longer, which its leading slash
        // already achieves: "/downConfig.txt" matches as well as "/1.2downConfig.txt". A slash
        // after the first rules out lists in subfolders, which are served from their own place.
        if (path.size() > kList.size() && path.compare(path.size() - kList.size(), kList.size(), kList) == 0 &&
            path.find('/', 1) == std::string::npos)
            target = "config/" + kList;
    }
    // Alias targets pass through the same cleaning as request paths, so an alias containing ".."
    // gives nullopt too.
    auto relative = cleanRelative(target);
    if (!relative) return std::nullopt;
    return options.root + "/" + *relative;
}

// httplib may run handlers on several threads at once. They only read `options`, which must
// therefore stay unchanged while serving; `log` is reached through write().
struct StaticHttp::Impl {
    Options options;
    LogSink log;
    std::mutex logMutex;
    httplib::Server server;
    std::thread thread;

    void write(const nlohmann::json& line) {
        // The lock is held during the sink call, so a sink needn't be thread-safe itself, but a
        // slow one delays the other requests. An empty sink discards the line.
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
                // The size is taken before the body is moved into the response, as the string's
                // content can't be relied on afterwards.
                bytes = body.size();
                status = 200;
                res.set_content(std::move(body), contentType(*file).c_str());
            }
        }
        // A real file wins over the generated line. The failing paths are tested again because
        // resolve() gives the same nullopt for them as for an unusable path, and this fallback
        // would otherwise answer them with 200.
        if (status != 200 && !options.versionLine.empty() && isVersionFilePath(req.path) &&
            !options.fail.count(req.path)) {
            // The base comes from the Host header, so the client is sent back to the name and port
            // it used itself, even when the port was picked at start.
            const std::string line = versionFileLine(options, "http://" + req.get_header_value("Host") + "/");
            bytes = line.size();
            status = 200;
            res.set_content(line, "text/plain; charset=utf-8");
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

    // The account web service's server list.
    void serverList(const httplib::Request& req, httplib::Response& res) {
        const std::string key = req.get_param_value("game_key");
        const std::string sign = req.get_param_value(".sign");
        std::string query;
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        std::string reason;
        // The first failed check names the reason. An empty `reason` means accepted, both here and
        // for the log line below.
        if (options.fail.count(req.path)) reason = "failing on purpose";
        else if (key != options.gameKey) reason = "unknown game key";
        else if (sign != serverListSign(options.gameKey, options.appSecret)) reason = "bad sign";
        std::string body;
        if (reason.empty()) {
            res.status = 200;
            // The inner dump makes `data` a string holding JSON, not a nested array, so the client
            // has to parse twice: an empty list is sent as "data":"[]".
            body = nlohmann::json{{"status", 1}, {"data", options.servers.dump()}}.dump();
        } else {
            res.status = 403;
            body = nlohmann::json{{"status", 0}, {"msg", reason}}.dump();
        }
        res.set_content(body, "application/json");
        nlohmann::json line = {{"event", "http"}, {"method", req.method}, {"path", req.path},
                               {"query", query},  {"status", res.status}, {"bytes", body.size()}};
        if (!reason.empty()) line["refused"] = reason;
        write(line);
    }

    // The channel platform's report of a payment.
    void payNotify(const httplib::Request& req, httplib::Response& res);
};

namespace {

// The id becomes one word of a space-separated line ended by a newline, so neither character may
// occur in it.
bool orderIdOk(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// Seven digits without a leading zero allow 1 to 9999999; "0", "007" and signed numbers are
// refused.
bool amountOk(const std::string& text) {
    return !text.empty() && text.size() <= 7 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The checks run from cheap to costly, and the game server is contacted only after they all pass.
// Each branch sets the reason and the status together with a comma expression, so neither is left
// behind.
void StaticHttp::Impl::payNotify(const httplib::Request& req, httplib::Response& res) {
    const std::string key = req.get_param_value("game_key");
    const std::string sign = req.get_param_value(".sign");
    const std::string order = req.get_param_value("order_id");
    const std::string amount = req.get_param_value("amount");
    // The line is started before the checks, so refused reports are logged with their order as
    // well. Role and server appear only in the log; the game server is told just the id and the
    // amount.
    nlohmann::json line = {{"event", "http"},
                           {"method", req.method},
                           {"path", req.path},
                           {"order", order},
                           {"amount", amount},
                           {"role", req.get_param_value("role_id")},
                           {"server", req.get_param_value("server_id")}};
    std::string reason;
    res.status = 200;
    if (options.fail.count(req.path)) reason = "failing on purpose", res.status = 403;
    else if (key != options.gameKey) reason = "unknown game key", res.status = 403;
    else if (sign != serverListSign(options.gameKey, options.appSecret)) reason = "bad sign", res.status = 403;
    else if (!orderIdOk(order) || !amountOk(amount)) reason = "not an order", res.status = 400;
    else if (options.gameControl.empty()) reason = "no game server to tell", res.status = 502;
    else {
        std::string error;
        // This blocks the handling thread while it waits for the answer. No answer and any answer
        // other than exactly "ok" both end as 502, with the reason telling them apart.
        const auto told = tellControl(options.gameControl, "order " + order + " " + amount, kGameControlWaitMs, error);
        if (!told) reason = error, res.status = 502;
        else if (*told != "ok") reason = "the game server answered: " + *told, res.status = 502;
    }
    const std::string body =
        reason.empty() ? nlohmann::json{{"status", 1}}.dump() : nlohmann::json{{"status", 0}, {"msg", reason}}.dump();
    res.set_content(body, "application/json");
    line["status"] = res.status;
    line["bytes"] = body.size();
    if (!reason.empty()) line["refused"] = reason;
    write(line);
}

// The routes are registered here, before start() can run the server. Their lambdas hold `this`, so
// the object must outlive the serving thread, which the destructor ensures through stop().
StaticHttp::StaticHttp(Options options, LogSink log) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->log = std::move(log);
    // Short keep-alive waits, so that stopping does not linger on idle
    // connections.
    impl_->server.set_keep_alive_timeout(1);
    // Answers go out at once: without it the body of each answer on a
    // kept-alive connection waits for the client's delayed acknowledgement
    // of the headers (about 40 ms a request). A connection serves many
    // requests, as a resource server's does.
    impl_->server.set_tcp_nodelay(true);
    impl_->server.set_keep_alive_max_count(100);
    impl_->server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { impl_->handle(req, res); });
    impl_->server.Post("/foreign/oauth/server.php",
                       [this](const httplib::Request& req, httplib::Response& res) { impl_->serverList(req, res); });
    impl_->server.Post(kPayNotifyPath,
                       [this](const httplib::Request& req, httplib::Response& res) { impl_->payNotify(req, res); });
}

StaticHttp::~StaticHttp() { stop(); }

// Binding happens on the caller's thread, so a port in use is reported as -1 and a freely chosen
// port is known before this returns. Only the accept loop moves to the new thread, and after a
// failed bind none is started.
int StaticHttp::start(const std::string& host, int port) {
    int bound = port == 0 ? impl_->server.bind_to_any_port(host.c_str())
                          : (impl_->server.bind_to_port(host.c_str(), port) ? port : -1);
    if (bound < 0) return -1;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    return bound;
}

void StaticHttp::stop() {
    if (!impl_) return;
    // The server is told to stop first, because the join waits for listen_after_bind() to return.
    // After the join the thread is no longer joinable, so the destructor may call this again after
    // an explicit stop.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace testserver::http

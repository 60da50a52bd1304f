#pragma once
// The HTTP side of the test server: serves the files below one root folder
// (the client's resource root) for the asset list, the downloads and the
// loader list; answers the resource server's version file and the account
// web service's server list and payment reports; and logs every request as
// one JSON line.
//
// Version file: "/version/<line>/version_<platform>.txt" that is not a file
// below the root is answered with `versionLine`, "{base}" in it replaced by
// the server's own address ("http://host:port/").
//
// Server list: POST "/foreign/oauth/server.php?game_key=K&.sign=S". The
// sign must be MD5(MD5("game_key=" + K) + app secret) (lowercase hex) and K
// the service's game key; then the answer is {"status": 1, "data": <the
// servers as JSON text>}, else 403 with {"status": 0, "msg": ...}.
//
// Payment report: POST "/foreign/pay/notify.php" with the form fields
// game_key, .sign (as the server list's), order_id (letters, digits, '-'
// and '_', at most 64), amount (a whole number of the channel's money),
// role_id and server_id: the channel's platform tells the game server of the
// order, as a real platform does once a payment is made, by the line
// "order ID AMOUNT" on the game server's control socket (`gameControl`;
// testserver --control), and answers {"status": 1} once the game server has
// answered "ok", else {"status": 0, "msg": ...} (403 for a bad key or sign,
// 400 for a malformed order, 502 when the game server is not told or
// refuses). The game server's answer is waited for at most
// kGameControlWaitMs.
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
    // The version file's line; empty: version files are only served from
    // the root.
    std::string versionLine;
    // The account web service.
    std::string gameKey;
    std::string appSecret;
    nlohmann::json servers = nlohmann::json::array();
    // The game server's control socket; empty: payments are refused.
    std::string gameControl;
};

inline constexpr const char* kPayNotifyPath = "/foreign/pay/notify.php";
inline constexpr int kGameControlWaitMs = 3000;

// Sends one line on the Unix socket at `path` and returns the line that
// comes back (without its newline), or nothing with the reason in `error`
// when the socket cannot be reached or no whole line comes within
// `waitMs`.
std::optional<std::string> tellControl(const std::string& path, const std::string& line, int waitMs,
                                       std::string& error);

// MD5 of the text as 32 lowercase hexadecimal digits.
std::string md5Hex(const std::string& text);
// The sign the account service expects for the game key.
std::string serverListSign(const std::string& gameKey, const std::string& appSecret);
// The version file's line for a server at `base`.
std::string versionFileLine(const Options& options, const std::string& base);
// Whether the path names a version file ("/version/<line>/version_<p>.txt").
bool isVersionFilePath(const std::string& path);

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

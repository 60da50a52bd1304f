#pragma once
// Fetches one URL without blocking the frame loop: http(s) through one
// shared libcurl multi handle, local files ("file:" URLs and native paths)
// read in slices. Both are advanced by a poller of rt::Runtime, so all
// events arrive between frames, on the one thread; while loads run, the
// loop's wait between turns ends as soon as an answer arrives
// (Runtime::idle). A load started from a listener gets its first steps in
// the same turn, so its request goes out before the loop waits again:
//   "open"      once the request has started,
//   "progress"  (ProgressEvent) when more bytes have arrived; bytesTotal is
//               0 while the size is unknown,
//   "complete"  when everything arrived (HTTP status below 400),
//   "ioError"   (ErrorEvent) otherwise, with `errorID`:
//               the HTTP status (400 and up) when the server answered so,
//               the libcurl error number (1 to 99) for a failed transfer
//               (28: timed out, also for our own time-out), or one of the
//               ERROR_* numbers below for local files and bad URLs.
// Exactly one of "complete" and "ioError" ends every load that is not
// closed. A relative path is read below Folders::application(); a query
// ("?rev=") on a local path is ignored.
//
// A body, HTTP or local, may hold at most "http.maxBodyBytes" bytes (a
// setting, docs/settings.md): a larger one, announced or streamed without
// end, fails with ERROR_TOO_LARGE as soon as it passes the limit, and what
// arrived is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/EventDispatcher.h"

namespace rt {

struct UrlRequest {
    std::string url;
    std::string method = "GET";  // "GET" or "POST"
    // Form variables: added to the query for GET, sent as the
    // application/x-www-form-urlencoded body for POST.
    std::vector<std::pair<std::string, std::string>> variables;
    // Milliseconds on the runtime clock; 0 waits for ever.
    double timeoutMs = 0;

    UrlRequest() = default;
    UrlRequest(std::string u) : url(std::move(u)) {}  // NOLINT: implicit on purpose
    UrlRequest(std::string u, std::string m) : url(std::move(u)), method(std::move(m)) {}
};

class UrlLoader : public EventDispatcher {
public:
    static constexpr int ERROR_TIMEOUT = 28;
    static constexpr int ERROR_FILE_NOT_FOUND = 1001;
    static constexpr int ERROR_FILE_READ = 1002;
    static constexpr int ERROR_BAD_URL = 1003;
    static constexpr int ERROR_TOO_LARGE = 1004;

    UrlLoader();
    ~UrlLoader() override;

    // Starts a load; a load still running is closed first (without events).
    void load(const UrlRequest& request);
    // Stops a running load; no further events come from it.
    void close();

    bool loading() const { return transfer_ != nullptr; }
    const std::string& url() const { return url_; }
    int httpStatus() const { return status_; }
    uint64_t bytesLoaded() const { return loaded_; }
    uint64_t bytesTotal() const { return total_; }
    // What arrived (also the body of an HTTP error answer).
    const std::vector<uint8_t>& data() const { return data_; }
    // The data as UTF-8 text, a leading byte order mark dropped.
    std::string text() const;
    // Moves the data out (the loader keeps nothing).
    std::vector<uint8_t> takeData() { return std::move(data_); }
    const std::string& errorText() const { return errorText_; }
    int errorID() const { return errorID_; }

    // URL-encodes form variables ("a=1&b=x%20y").
    static std::string encodeVariables(const std::vector<std::pair<std::string, std::string>>& vars);
    // Where a local URL or path is read from; empty for http(s) and for
    // URLs that name no local file.
    static std::string localPath(const std::string& url);
    static bool isHttpUrl(const std::string& url);

    struct Transfer;  // engine side, internal

private:
    friend class HttpEngine;
    void finish(bool ok, int code, const std::string& text);

    std::shared_ptr<Transfer> transfer_;
    std::string url_;
    int status_ = 0;
    uint64_t loaded_ = 0;
    uint64_t total_ = 0;
    std::vector<uint8_t> data_;
    std::string errorText_;
    int errorID_ = 0;
};

}  // namespace rt

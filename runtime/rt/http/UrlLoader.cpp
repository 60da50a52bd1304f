#include "rt/http/UrlLoader.h"

// The calls go through pointers looked up at run time (below): the type
// checks of the header's own macros do not apply to them.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

#include "rt/codec/Parse.h"
#include "rt/core/Limits.h"
#include "rt/core/Runtime.h"
#include "rt/core/SharedLibrary.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"

namespace rt {

namespace {
// Bytes read from a local file per loop turn: small enough to keep a frame
// short, large enough that pictures arrive within a few turns.
constexpr size_t kLocalSlice = 1 << 20;

Limit bodyLimit{"http.maxBodyBytes", int64_t(64) << 20};

std::string tooLargeText(uint64_t limit) {
    return "the body is larger than " + std::to_string(limit) + " bytes (http.maxBodyBytes)";
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// libcurl and its dozens of protocol and security libraries are not linked:
// the library is opened by the first http(s) load, so a run that fetches
// nothing (a local or headless one, a start before its first request)
// never loads them. Without the library http loads fail with one line.
#define GAME_CURL_FUNCTIONS(X)  \
    X(curl_easy_cleanup)        \
    X(curl_easy_getinfo)        \
    X(curl_easy_init)           \
    X(curl_easy_setopt)         \
    X(curl_easy_strerror)       \
    X(curl_global_init)         \
    X(curl_multi_add_handle)    \
    X(curl_multi_info_read)     \
    X(curl_multi_init)          \
    X(curl_multi_perform)       \
    X(curl_multi_poll)          \
    X(curl_multi_remove_handle) \
    X(curl_slist_append)        \
    X(curl_slist_free_all)

struct CurlLibrary {
#define GAME_CURL_POINTER(name) decltype(&::name) name = nullptr;
    GAME_CURL_FUNCTIONS(GAME_CURL_POINTER)
#undef GAME_CURL_POINTER
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

// The library the transfers call, set by the first http(s) load.
const CurlLibrary* curlApi = nullptr;

// Loads and initialises libcurl once; null (after one line) when it cannot.
const CurlLibrary* curlLibrary() {
    static const CurlLibrary* loaded = []() -> const CurlLibrary* {
        static CurlLibrary library;
#define GAME_CURL_NAME(name) #name,
#define GAME_CURL_SLOT(name) reinterpret_cast<void**>(&library.name),
        static const char* const names[] = {GAME_CURL_FUNCTIONS(GAME_CURL_NAME)};
        void** const slots[] = {GAME_CURL_FUNCTIONS(GAME_CURL_SLOT)};
#undef GAME_CURL_NAME
#undef GAME_CURL_SLOT
        if (!openLibrary(kCurlLibrary, names, slots, std::size(names), "http", "http and https loads fail"))
            return nullptr;
        library.curl_global_init(CURL_GLOBAL_DEFAULT);
        return &library;
    }();
    curlApi = loaded;
    return loaded;
}

// Percent-encoding of everything but the unreserved letters (RFC 3986), as
// form variables are sent.
std::string escapeForm(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

struct UrlLoader::Transfer {
    UrlLoader* owner = nullptr;
    bool local = false;
    // http
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool curlDone = false;
    CURLcode result = CURLE_OK;
    // local
    std::string path;
    std::FILE* file = nullptr;
    bool localDone = false;
    int localError = 0;
    // common
    std::vector<uint8_t> data;
    uint64_t limit = 0;     // most bytes the body may hold
    bool tooLarge = false;  // it passed the limit: the load fails
    uint64_t total = 0;
    bool opened = false;
    size_t reported = 0;
    double startMs = 0;
    double timeoutMs = 0;
};

class HttpEngine {
public:
    static HttpEngine& get() {
        // Never destroyed: loaders living in statics may still close their
        // transfers while the program ends.
        static HttpEngine* engine = new HttpEngine();
        return *engine;
    }

    void start(const std::shared_ptr<UrlLoader::Transfer>& t) {
        if (!t->local) curlApi->curl_multi_add_handle(multi(), t->easy);
        active_.push_back(t);
        ++started_;
        // Registering again on every start keeps polling alive even after
        // the runtime was reset (which drops all pollers and waiters).
        Runtime& rt = Runtime::get();
        rt.removePoller(poller_);
        rt.removeWaiter(waiter_);
        poller_ = rt.addPoller([this] { poll(); });
        waiter_ = rt.addWaiter([this](double ms) { return wait(ms); });
    }

    void stop(UrlLoader::Transfer* t) {
        auto it = std::find_if(active_.begin(), active_.end(), [&](auto& p) { return p.get() == t; });
        if (it == active_.end()) return;
        auto keep = *it;
        active_.erase(it);
        release(*keep);
        if (active_.empty()) {
            Runtime::get().removePoller(poller_);
            Runtime::get().removeWaiter(waiter_);
            poller_ = waiter_ = 0;
        }
    }

    // Made with the first http(s) transfer (the library is loaded then).
    CURLM* multi() {
        if (!multi_) multi_ = curlApi->curl_multi_init();
        return multi_;
    }

private:
    HttpEngine() = default;

    void release(UrlLoader::Transfer& t) {
        t.owner = nullptr;
        if (t.easy) {
            curlApi->curl_multi_remove_handle(multi_, t.easy);
            curlApi->curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers) curlApi->curl_slist_free_all(t.headers);
        t.headers = nullptr;
        if (t.file) std::fclose(t.file);
        t.file = nullptr;
    }

    // One turn of every transfer. A load that a listener starts during the
    // turn (the next file of a queue, started from the completion of the
    // one before) gets its first steps in the same turn, so its request is
    // on the wire before the loop waits; a bounded number of rounds keeps
    // a chain of loads from holding the turn.
    void poll() {
        for (int round = 0; round < kRoundsPerTurn && !active_.empty(); ++round) {
            const uint64_t before = started_;
            performAndStep();
            if (started_ == before) break;
        }
    }

    void performAndStep() {
        int running = 0;
        if (multi_) curlApi->curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = multi_ ? curlApi->curl_multi_info_read(multi_, &left) : nullptr) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto& t : active_) {
                if (t->easy == msg->easy_handle) {
                    t->curlDone = true;
                    t->result = msg->data.result;
                }
            }
        }
        auto snapshot = active_;
        for (auto& t : snapshot) {
            if (t->owner) step(t);
        }
    }

    // The loop's wait between turns: none while a local file is being read
    // (its next slice is ready), else until a transfer's socket is ready or
    // libcurl has a time-out of its own to keep, at most `ms`.
    bool wait(double ms) {
        bool http = false;
        for (auto& t : active_) {
            if (t->local || t->tooLarge || t->curlDone) return true;
            http = true;
        }
        if (!http || !multi_) return false;
        int ready = 0;
        const int timeout = static_cast<int>(std::clamp(ms, 0.0, 60000.0));
        if (curlApi->curl_multi_poll(multi_, nullptr, 0, timeout, &ready) != CURLM_OK) return false;
        return ready > 0;
    }

    static void readLocal(UrlLoader::Transfer& t) {
        if (t.localDone) return;
        if (!t.file) {
            if (!isFolder(t.path)) t.file = std::fopen(t.path.c_str(), "rb");
            if (!t.file) {
                t.localDone = true;
                t.localError = UrlLoader::ERROR_FILE_NOT_FOUND;
                return;
            }
            if (auto size = fileSize(t.path)) t.total = *size;
            // The file and one byte more (the end is seen without another
            // slice): the bytes the loader keeps take no more than they need.
            if (t.total < t.limit) t.data.reserve(size_t(t.total) + 1);
            return;  // the first turn only opens, so "open" comes before data
        }
        if (t.total > t.limit) {
            t.tooLarge = true;
            t.localDone = true;
            return;
        }
        size_t at = t.data.size();
        // A slice fills what was reserved; only a file that grew reads on
        // in whole slices.
        const size_t slice = t.data.capacity() > at ? std::min(kLocalSlice, t.data.capacity() - at) : kLocalSlice;
        t.data.resize(at + slice);
        size_t n = std::fread(t.data.data() + at, 1, slice, t.file);
        t.data.resize(at + n);
        if (t.data.size() > t.limit) {  // the file grew while it was read
            t.tooLarge = true;
            t.localDone = true;
            return;
        }
        if (n < slice) {
            t.localDone = true;
            if (std::ferror(t.file)) t.localError = UrlLoader::ERROR_FILE_READ;
            else t.total = t.data.size();
        }
    }

    void step(const std::shared_ptr<UrlLoader::Transfer>& t) {
        if (t->local) {
            readLocal(*t);
        } else {
            curl_off_t len = -1;
            if (curlApi->curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len) == CURLE_OK && len > 0) {
                t->total = static_cast<uint64_t>(len);
            }
        }
        if (t->tooLarge) {
            t->data.clear();
            finish(t, false, UrlLoader::ERROR_TOO_LARGE, tooLargeText(t->limit));
            return;
        }
        bool done = t->local ? t->localDone : t->curlDone;
        // A file that cannot be opened (or a URL that names none) fails
        // without an "open" first.
        bool failedEarly =
            t->local && t->data.empty() &&
            (t->localError == UrlLoader::ERROR_FILE_NOT_FOUND || t->localError == UrlLoader::ERROR_BAD_URL);

        if (!t->opened && !failedEarly) {
            t->opened = true;
            Event open(Event::OPEN);
            t->owner->dispatchEvent(open);
            if (!t->owner) return;
        }
        if (t->data.size() != t->reported) {
            t->reported = t->data.size();
            UrlLoader* o = t->owner;
            o->loaded_ = t->reported;
            o->total_ = t->total;
            ProgressEvent pe(ProgressEvent::PROGRESS, static_cast<double>(o->loaded_), static_cast<double>(o->total_));
            o->dispatchEvent(pe);
            if (!t->owner) return;
        }
        if (!done && t->timeoutMs > 0 && Runtime::get().nowMs() - t->startMs >= t->timeoutMs) {
            finish(t, false, UrlLoader::ERROR_TIMEOUT, "timed out after " + std::to_string(t->timeoutMs) + " ms");
            return;
        }
        if (!done) return;

        if (t->local) {
            if (t->localError == UrlLoader::ERROR_BAD_URL) {
                finish(t, false, t->localError, "unsupported URL");
            } else if (t->localError == UrlLoader::ERROR_FILE_NOT_FOUND) {
                finish(t, false, t->localError, "file not found: " + shownPath(t->path));
            } else if (t->localError) {
                finish(t, false, t->localError, "cannot read file: " + shownPath(t->path));
            } else {
                finish(t, true, 0, "");
            }
            return;
        }
        long status = 0;
        curlApi->curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->owner->status_ = static_cast<int>(status);
        if (t->result == CURLE_FILESIZE_EXCEEDED) {  // announced larger than the limit
            t->data.clear();
            finish(t, false, UrlLoader::ERROR_TOO_LARGE, tooLargeText(t->limit));
        } else if (t->result != CURLE_OK) {
            std::string why = t->errorBuffer[0] ? t->errorBuffer : curlApi->curl_easy_strerror(t->result);
            finish(t, false, static_cast<int>(t->result), why);
        } else if (status >= 400) {
            finish(t, false, static_cast<int>(status), "HTTP status " + std::to_string(status));
        } else {
            finish(t, true, 0, "");
        }
    }

    void finish(const std::shared_ptr<UrlLoader::Transfer>& t, bool ok, int code, const std::string& text) {
        UrlLoader* o = t->owner;
        o->data_ = std::move(t->data);
        o->loaded_ = o->data_.size();
        if (ok) o->total_ = o->loaded_;
        stop(t.get());
        o->transfer_.reset();
        o->finish(ok, code, text);
    }

    CURLM* multi_ = nullptr;
    static constexpr int kRoundsPerTurn = 8;
    std::vector<std::shared_ptr<UrlLoader::Transfer>> active_;
    uint64_t started_ = 0;  // transfers started so far
    Runtime::HookId poller_ = 0;
    Runtime::HookId waiter_ = 0;
};

namespace {
size_t onWrite(char* ptr, size_t size, size_t n, void* user) {
    auto* t = static_cast<UrlLoader::Transfer*>(user);
    if (t->tooLarge || size * n > t->limit - t->data.size()) {
        t->tooLarge = true;  // the next poll ends the load
        return CURL_WRITEFUNC_PAUSE;
    }
    t->data.insert(t->data.end(), ptr, ptr + size * n);
    return size * n;
}
}  // namespace

UrlLoader::UrlLoader() = default;

UrlLoader::~UrlLoader() { close(); }

bool UrlLoader::isHttpUrl(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

std::string UrlLoader::localPath(const std::string& url) {
    if (url.empty() || isHttpUrl(url)) return {};
    if (isFileUrl(url)) return fileUrlToPath(url).value_or("");
    // Any other scheme ("ftp:", "app:") is not a local path.
    auto colon = url.find(':');
    auto slash = url.find('/');
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash) && colon > 1) return {};
    std::string path = url.substr(0, url.find_first_of("?#"));
    if (path.empty()) return {};
    if (path.front() == '/') return path;
    return joinPath(Folders::application(), path);
}

std::string UrlLoader::encodeVariables(const std::vector<std::pair<std::string, std::string>>& vars) {
    std::string out;
    for (const auto& [k, v] : vars) {
        if (!out.empty()) out += '&';
        out += escapeForm(k);
        out += '=';
        out += escapeForm(v);
    }
    return out;
}

void UrlLoader::close() {
    if (!transfer_) return;
    auto t = std::move(transfer_);
    HttpEngine::get().stop(t.get());
}

std::string UrlLoader::text() const {
    return std::string(skipBom({reinterpret_cast<const char*>(data_.data()), data_.size()}));
}

void UrlLoader::load(const UrlRequest& request) {
    close();
    url_ = request.url;
    status_ = 0;
    loaded_ = total_ = 0;
    data_.clear();
    errorText_.clear();
    errorID_ = 0;

    auto t = std::make_shared<Transfer>();
    t->owner = this;
    t->startMs = Runtime::get().nowMs();
    t->timeoutMs = request.timeoutMs;
    t->limit = bodyLimit.unsignedValue();

    if (isHttpUrl(request.url) && !curlLibrary()) {
        // Reported from the next poll, like every other outcome.
        t->local = true;
        t->localDone = true;
        t->localError = ERROR_BAD_URL;
        t->opened = true;
    } else if (isHttpUrl(request.url)) {
        t->easy = curlApi->curl_easy_init();
        std::string url = request.url;
        bool post = request.method == "POST" || request.method == "post";
        std::string vars = encodeVariables(request.variables);
        if (!post && !vars.empty()) url += (url.find('?') == std::string::npos ? "?" : "&") + vars;
        curlApi->curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
        curlApi->curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
        curlApi->curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, &onWrite);
        curlApi->curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
        curlApi->curl_easy_setopt(t->easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curlApi->curl_easy_setopt(t->easy, CURLOPT_FOLLOWLOCATION, 1L);
        curlApi->curl_easy_setopt(t->easy, CURLOPT_MAXREDIRS, 5L);
        // Redirects may not lead to local files or other schemes.
        curlApi->curl_easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curlApi->curl_easy_setopt(t->easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curlApi->curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
        curlApi->curl_easy_setopt(t->easy, CURLOPT_USERAGENT, "wargame-client");
        curlApi->curl_easy_setopt(t->easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
        if (post) {
            curlApi->curl_easy_setopt(t->easy, CURLOPT_POST, 1L);
            curlApi->curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(vars.size()));
            curlApi->curl_easy_setopt(t->easy, CURLOPT_COPYPOSTFIELDS, vars.c_str());
            t->headers = curlApi->curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
            curlApi->curl_easy_setopt(t->easy, CURLOPT_HTTPHEADER, t->headers);
        }
    } else {
        t->local = true;
        std::string path = localPath(request.url);
        if (path.empty()) {
            // Reported from the next poll, like every other outcome.
            t->localDone = true;
            t->localError = ERROR_BAD_URL;
            t->opened = true;
        }
        t->path = path;
    }
    transfer_ = t;
    HttpEngine::get().start(t);
}

void UrlLoader::finish(bool ok, int code, const std::string& text) {
    if (ok) {
        Event done(Event::COMPLETE);
        dispatchEvent(done);
        return;
    }
    errorID_ = code;
    errorText_ = text + " (" + shownPath(url_) + ")";  // for a person: files from their root
    ErrorEvent err(ErrorEvent::IO_ERROR, errorText_, errorID_);
    dispatchEvent(err);
}

}  // namespace rt

/*
 * Finds the program's base folders, reads, writes and deletes files, and converts between native
 * paths and file URLs. A folder lookup asks its override first, then its setting, then falls back
 * to a default; nothing is cached, so a changed override counts from the next call. Overrides and
 * shown roots live in function-local statics. Both writers create the parent folder before they
 * open the file, and shownPath combines the URL conversion with the folder lookups to shorten
 * names for diagnostics.
 */
#include "rt/io/Files.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "rt/codec/Parse.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

namespace fs = std::filesystem;

namespace rt {

namespace {
struct Overrides {
    std::string application, storage, user, userData;
};
Overrides& overrides() {
    static Overrides o;
    return o;
}

std::string workingFolder() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string(".") : p.string();
}

// A variable that is set but empty counts as unset, so HOME="" yields the default and not an empty
// folder name.
std::string envOr(const char* name, const std::string& def) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : def;
}
}  // namespace

std::string Folders::application() {
    if (!overrides().application.empty()) return overrides().application;
    // A relative folder is taken from the working folder here, once, so
    // that nothing joins it to a root a second time.
    if (auto s = Settings::get().find("io.applicationFolder"); s && !s->empty())
        return s->front() == '/' ? *s : joinPath(workingFolder(), *s);
    std::string res = joinPath(workingFolder(), "res");
    // The folder is looked for on each call, so a "res" that appears later is picked up from then
    // on.
    return isFolder(res) ? res : workingFolder();
}

std::string Folders::storage() {
    if (!overrides().storage.empty()) return overrides().storage;
    if (auto s = Settings::get().find("io.storageFolder"); s && !s->empty()) return *s;
    std::string home = envOr("HOME", workingFolder());
    // With HOME=/home/u and no XDG_DATA_HOME the base is /home/u/.local/share; a set XDG_DATA_HOME
    // replaces that whole path.
    std::string base = envOr("XDG_DATA_HOME", joinPath(home, ".local/share"));
    return joinPath(base, "wargame-client");
}

std::string Folders::user() {
    if (!overrides().user.empty()) return overrides().user;
    if (auto s = Settings::get().find("io.userFolder"); s && !s->empty()) return *s;
    return envOr("HOME", storage());
}

std::string Folders::userData() {
    if (!overrides().userData.empty()) return overrides().userData;
    if (auto s = Settings::get().find("io.storeFolder"); s && !s->empty()) return *s;
    // Built on storage(), so moving the storage folder moves this one too, unless it has an
    // override or setting of its own.
    return joinPath(storage(), "local-store");
}

void Folders::setApplication(const std::string& path) { overrides().application = path; }
void Folders::setStorage(const std::string& path) { overrides().storage = path; }
void Folders::setUser(const std::string& path) { overrides().user = path; }
void Folders::setUserData(const std::string& path) { overrides().userData = path; }
void Folders::resetOverrides() { overrides() = Overrides{}; }

// Leading slashes of the second part are dropped, so an absolute second part lands below the first
// instead of replacing it, as operator/ of std::filesystem would do: "/a/" and "/b" give "/a/b".
std::string joinPath(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    // The trimming above leaves a lone "/" standing, which is already the separator: "/" and "b"
    // give "/b", not "//b".
    if (out != "/") out += '/';
    out += b;
    return out;
}

std::string parentPath(std::string_view path) {
    auto slash = path.find_last_of('/');
    // The empty result tells the writers below that there is no folder to create.
    if (slash == std::string_view::npos) return {};
    // For "/x" the slash is at index 0, and the substr below would lose the root.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::optional<uint64_t> fileSize(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return n;
}

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false when the folder was already there, so the answer comes from
    // looking afterwards.
    return fs::is_directory(path, ec);
}

namespace {
// The whole file read into `out` in place: sized from the file's length
// first, then read straight into it (a file that grows meanwhile is read to
// its end).
template <class Buffer>
bool readWhole(const std::string& path, Buffer& out) {
    // On Linux fopen can open a folder for reading and the failure shows up later in fread, so
    // folders are refused first.
    if (path.empty() || isFolder(path)) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::error_code ec;
    const auto expected = fs::file_size(path, ec);
    size_t have = 0;
    out.resize(ec ? 65536 : size_t(expected) + 1);  // one byte more sees the end without a second read
    for (;;) {
        have += std::fread(out.data() + have, 1, out.size() - have, f);
        // A short read means the end or an error. A 100-byte file gets 101 bytes of room, fread
        // returns 100 and one pass is enough. A file that reports size 0 but has content, as under
        // /proc, starts with 1 byte and doubles.
        if (have < out.size()) break;
        out.resize(out.size() * 2);
    }
    // Tells a read error from the plain end of the file; it has to be asked before fclose, after
    // which f is invalid.
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    out.resize(have);
    return !bad;
}
}  // namespace

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path) {
    std::vector<uint8_t> out;
    if (!readWhole(path, out)) return std::nullopt;
    return out;
}

std::optional<std::string> readTextFile(const std::string& path) {
    std::string text;
    if (!readWhole(path, text)) return std::nullopt;
    // The difference in size is the length of the mark: with 3 bytes of mark, a 10-byte file comes
    // back as 7 bytes.
    if (skipBom(text).size() != text.size()) text.erase(0, text.size() - skipBom(text).size());
    return text;
}

bool writeFileBytes(const std::string& path, const void* bytes, size_t length) {
    if (path.empty()) {
        trace("write: empty file name");
        return false;
    }
    std::string folder = parentPath(path);
    if (!folder.empty() && !makeFolders(folder)) {
        trace("write: cannot create folder", folder);
        return false;
    }
    // The temporary file is in the target's folder, so the rename stays within one file system.
    // The process id keeps two processes that write the same target from sharing it.
    std::string temp = path + ".part" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        trace("write: cannot open", shownPath(path));
        return false;
    }
    bool ok = length == 0 || std::fwrite(bytes, 1, length, f) == length;
    // Buffered bytes may fail to go out as late as here or in fclose, for instance on a full disk.
    // The calls stand left of && so that they run, and the file is closed, even after a failed
    // fwrite.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) {
        // On POSIX this replaces an existing target in one step, so a reader opens either the old
        // content or the new.
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        trace("write: failed for", shownPath(path));
    }
    return ok;
}

bool appendTextFile(const std::string& path, std::string_view text) {
    std::string folder = parentPath(path);
    if (!folder.empty() && !makeFolders(folder)) {
        trace("append: cannot create folder", shownPath(folder));
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) {
        trace("append: cannot open", shownPath(path));
        return false;
    }
    // An empty text writes nothing, but opening with "ab" has already created a missing file.
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) trace("append: failed for", path);
    return ok;
}

bool prepareBelow(const std::string& root, const std::string& relative, LastStep last) {
    fs::path cur = root;
    std::error_code ec;
    const fs::path rel(relative);
    // std::prev below needs at least one step to point at.
    if (rel.empty()) return false;
    const auto lastStep = std::prev(rel.end());
    for (auto it = rel.begin(); it != rel.end(); ++it) {
        cur /= *it;
        // Looks at the entry itself; fs::status would follow a link and report what it points to.
        auto st = fs::symlink_status(cur, ec);
        if (fs::is_symlink(st)) return false;
        // Comes after the link check, so a link in the place of the file is refused too, while the
        // file itself may exist or not.
        if (it == lastStep && last == LastStep::File) break;
        if (!fs::exists(st)) {
            // create_directory also returns false when the folder is already there, but then
            // without an error, so both are tested.
            if (!fs::create_directory(cur, ec) && ec) return false;
        } else if (!fs::is_directory(st)) {
            return false;
        }
    }
    return true;
}

bool deletePath(const std::string& path, bool recursive) {
    if (path.empty()) return false;
    std::error_code ec;
    // symlink_status also finds a link whose target is gone, which a plain exists(path) would
    // report as missing and leave in place.
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    if (recursive) fs::remove_all(path, ec);
    else fs::remove(path, ec);
    if (ec) {
        trace("delete: failed for", path + ":", ec.message());
        return false;
    }
    return true;
}

namespace {
bool keepInUrl(unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c == '!' || c == '$' ||
           c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' || c == ',' || c == ';' || c == '=' ||
           c == ':' || c == '@';
}
}  // namespace

std::string pathToFileUrl(const std::string& path) {
    std::string abs = path;
    if (abs.empty() || abs[0] != '/') {
        std::error_code ec;
        abs = fs::absolute(abs.empty() ? "." : abs, ec).string();
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : abs) {
        if (keepInUrl(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

bool isFileUrl(std::string_view url) {
    if (url.size() < 5) return false;
    for (size_t i = 0; i < 5; ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != "file:"[i]) return false;
    }
    return true;
}

std::optional<std::string> percentDecode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two digits must follow the '%': for "%4" i is 0 and 0 + 2 reaches the size 2, so the
        // escape is broken.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "%20" gives 2 * 16 + 0 = 32, a space.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::optional<std::string> fileUrlToPath(std::string_view url) {
    if (!isFileUrl(url)) return std::nullopt;
    std::string_view rest = url.substr(5);
    // Cut before decoding, so an escaped "%3F" stays part of the file name.
    if (auto q = rest.find_first_of("?#"); q != std::string_view::npos) rest = rest.substr(0, q);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        // An authority other than empty or "localhost" names another host.
        if (!rest.empty() && rest.front() != '/') {
            auto slash = rest.find('/');
            std::string_view host = rest.substr(0, slash);
            if (host != "localhost") return std::nullopt;
            rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
        }
    }
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    while (rest.size() > 1 && rest[1] == '/') rest.remove_prefix(1);
    auto decoded = percentDecode(rest);
    // A zero byte from "%00" would end the path early in C calls such as fopen.
    if (!decoded || decoded->find('\0') != std::string::npos) return std::nullopt;
    return decoded;
}

namespace {
std::vector<std::string>& shownRoots() {
    static std::vector<std::string> roots;
    return roots;
}

// The root as a folder path ending in "/", or empty.
std::string asFolder(const std::string& root) {
    // A root URL that names no local file becomes empty, and shownPath then passes over it.
    std::string path = isFileUrl(root) ? fileUrlToPath(root).value_or("") : root;
    if (path.empty()) return path;
    if (path.back() != '/') path += '/';
    return path;
}
}  // namespace

void setShownRoots(std::vector<std::string> roots) { shownRoots() = std::move(roots); }

std::string shownPath(std::string_view pathOrUrl) {
    std::string path(pathOrUrl);
    if (isFileUrl(pathOrUrl)) {
        auto local = fileUrlToPath(pathOrUrl);
        if (!local) return path;
        path = *local;
    }
    std::string best;
    auto consider = [&](const std::string& root) {
        const std::string folder = asFolder(root);
        // The closing "/" from asFolder keeps "/data/game" from matching "/data/games/x". The root
        // itself is not shortened to nothing, "/" does not count as a root, and the longest match
        // wins whatever the order.
        if (folder.size() > 1 && folder.size() > best.size() && path.size() > folder.size() &&
            path.compare(0, folder.size(), folder) == 0)
            best = folder;
    };
    for (const auto& root : shownRoots()) consider(root);
    // The program's own folders are roots too: the application folder, the
    // storage folder and the local stores' folder.
    consider(Folders::application());
    consider(Folders::storage());
    consider(Folders::userData());
    // Without a match the caller's text comes back unchanged, a URL still escaped.
    return best.empty() ? std::string(pathOrUrl) : path.substr(best.size());
}

}  // namespace rt

/*
 * Keeps named JSON objects in memory, each backed by one file in the user data folder. The
 * registry hands out one shared instance per name; open reads the file when it creates that
 * instance, and flush writes the current data back.
 */
#include "rt/io/LocalStore.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "rt/codec/Parse.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"

namespace rt {

namespace {
Limit depthLimit{"store.maxDepth", 64};
}  // namespace

std::map<std::string, std::shared_ptr<LocalStore>>& LocalStore::registry() {
    static std::map<std::string, std::shared_ptr<LocalStore>> stores;
    return stores;
}

std::shared_ptr<LocalStore> LocalStore::open(const std::string& name) {
    if (name.empty()) {
        trace("local store: empty store name");
        return nullptr;
    }
    auto& reg = registry();
    auto it = reg.find(name);
    if (it != reg.end()) return it->second;
    std::shared_ptr<LocalStore> store(new LocalStore(name));
    // Fixed at opening: a later change of Folders::userData() does not move a store that is
    // already open.
    store->folder_ = Folders::userData();
    store->read();
    reg[name] = store;
    return store;
}

// Whoever still holds a store keeps that instance, while the next open of its name builds a new
// one from the file.
void LocalStore::closeAll() { registry().clear(); }

std::string LocalStore::fileNameFor(const std::string& name) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        // A leading dot is escaped, and so is '%', which keeps different names in different files:
        // "../x" becomes "%2E.%2Fx.json".
        if (std::isalnum(c) || c == '-' || c == '_' || (c == '.' && !out.empty())) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out + ".json";
}

std::string LocalStore::filePath() const { return joinPath(folder_, fileNameFor(name_)); }

void LocalStore::read() {
    data_ = nlohmann::json::object();
    std::string path = filePath();
    if (!fileExists(path)) return;
    auto text = readTextFile(path);
    const size_t maxDepth = depthLimit.unsignedValue();
    std::string why = "cannot read";
    nlohmann::json j;
    // Measured on the text before parsing, because dump later recurses once per nested level.
    if (text && jsonDepth(*text, maxDepth) > maxDepth) {
        why = "values nested deeper than " + std::to_string(maxDepth) + " levels (store.maxDepth) in";
    } else if (text) {
        // With exceptions turned off, bad input yields a discarded value instead of a throw.
        j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_discarded() && j.is_object()) {
            data_ = std::move(j);
            return;
        }
    }
    std::error_code ec;
    // Moved aside so that the next flush does not overwrite it; on POSIX an earlier .corrupt file
    // is replaced.
    std::filesystem::rename(path, path + ".corrupt", ec);
    trace("local store", "\"" + name_ + "\":", why, path + ";", "starting empty (old file kept as .corrupt)");
}

bool LocalStore::flush() {
    if (!data_.is_object()) {
        trace("local store", "\"" + name_ + "\":", "data is not a map; not written");
        return false;
    }
    // The replace handler puts U+FFFD for invalid UTF-8, where the default one would throw.
    std::string text = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!writeTextFile(filePath(), text)) {
        trace("local store", "\"" + name_ + "\":", "cannot write", filePath());
        return false;
    }
    return true;
}

void LocalStore::clear() {
    data_ = nlohmann::json::object();
    deletePath(filePath());
}

// Same dump arguments as in flush, so this is the byte count flush would write.
size_t LocalStore::size() const { return data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).size(); }

}  // namespace rt

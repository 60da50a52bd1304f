#pragma once
// The game's store in the platform's local shared storage: "ostrevin2",
// key/value pairs that survive the application, values in the platform's
// object encoding (JSON). Keys in use: "recentLogin", the recent server.
//
// A write sets the pair and flushes the store at once; a flush that fails
// is logged as "不能写入磁盘" and the pair then stays in memory only. A
// store that cannot be opened is logged ("LocalManager Error:") and then
// answers nothing. A store file that cannot be read back (damaged) gives an
// empty store, with a diagnostic, and is kept aside by the platform.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {
class LocalStore;
}

class LocalManager {
public:
    static constexpr const char* STORE_NAME = "ostrevin2";
    static constexpr const char* RECENT_LOGIN = "recentLogin";

    static LocalManager& instance();
    LocalManager(const LocalManager&) = delete;
    LocalManager& operator=(const LocalManager&) = delete;
    // Opens the store again from the disk (tests stand for a restart).
    void reopen();

    // Space asked for when writing (the platform does not ask).
    int minDiskSpace = 0;

    void save(const std::string& key, const nlohmann::json& value);
    // The value saved under the key, or nothing.
    std::optional<nlohmann::json> getValue(const std::string& key) const;
    // All pairs (an empty object when the store cannot be opened).
    nlohmann::json getData() const;
    // Empties the store.
    void clear();
    // Bytes the store takes.
    size_t size() const;

private:
    LocalManager();
    std::shared_ptr<rt::LocalStore> store_;
};

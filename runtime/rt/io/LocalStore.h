#pragma once
// Local shared storage: named key-value stores that survive restarts. Each
// store is one JSON file in Folders::userData(); `data()` is its map of
// JSON values, written to disk by flush(). A store file that is missing
// gives an empty store; one that cannot be read back (damaged, not a JSON
// object, or values nested deeper than the setting "store.maxDepth", which
// measuring and writing could not follow) gives an empty store and a
// diagnostic, and is kept aside as "<file>.corrupt" instead of being
// overwritten unseen.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

class LocalStore {
public:
    // The store of that name, read from disk on first use and then shared
    // by every caller. Null (with a diagnostic) for an empty name.
    static std::shared_ptr<LocalStore> open(const std::string& name);
    // Forgets every open store without writing it: the next open() reads
    // the disk again (tests use this to stand for a restart).
    static void closeAll();

    const std::string& name() const { return name_; }
    // Always a JSON object.
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Writes the store now. False (with a diagnostic) when it could not be
    // written; the values then stay in memory only.
    bool flush();
    // Empties the store and removes its file.
    void clear();
    // Bytes the store takes on disk in its current form.
    size_t size() const;
    std::string filePath() const;

    // The file name used for a store name: letters, digits, '-', '_' and
    // '.' kept, every other byte written as %XX, so a name can never lead
    // outside the store folder.
    static std::string fileNameFor(const std::string& name);

private:
    explicit LocalStore(std::string name) : name_(std::move(name)) {}
    void read();

    std::string name_;
    std::string folder_;
    nlohmann::json data_ = nlohmann::json::object();
    static std::map<std::string, std::shared_ptr<LocalStore>>& registry();
};

}  // namespace rt

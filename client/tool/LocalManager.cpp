/*
 * Keeps key/value pairs in a local store that the constructor opens. The methods test store_
 * first, so after a failed open save() and clear() do nothing and the readers give empty results.
 */
#include "tool/LocalManager.h"

#include "rt/core/Trace.h"
#include "rt/io/LocalStore.h"

LocalManager& LocalManager::instance() {
    static LocalManager manager;
    return manager;
}

LocalManager::LocalManager() { reopen(); }

void LocalManager::reopen() {
    store_ = rt::LocalStore::open(STORE_NAME);
    if (!store_) rt::trace("LocalManager Error:", "the store", STORE_NAME, "cannot be opened");
}

void LocalManager::save(const std::string& key, const nlohmann::json& value) {
    if (!store_) return;
    store_->data()[key] = value;
    if (store_->flush()) rt::trace("LocalManager: the store is written");
    else rt::trace("不能写入磁盘");
}

std::optional<nlohmann::json> LocalManager::getValue(const std::string& key) const {
    if (!store_) return std::nullopt;
    // find() adds nothing, whereas operator[] would insert a null for a missing key. A key saved
    // as null thus stays distinct from one never saved.
    auto it = store_->data().find(key);
    if (it == store_->data().end()) return std::nullopt;
    return *it;
}

nlohmann::json LocalManager::getData() const { return store_ ? store_->data() : nlohmann::json::object(); }

void LocalManager::clear() {
    if (store_) store_->clear();
}

size_t LocalManager::size() const { return store_ ? store_->size() : 0; }

#pragma once
// The one registry and scheduler of asset loaders (see AssetLoader.h).
// Loaders and groups are found by name; at most `maxConcurrent()` loaders
// fetch at a time, the others wait in order of request. Nothing here
// blocks: files are read in slices and HTTP runs on libcurl multi, both
// polled by the runtime between frames.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/assets/AssetLoader.h"

namespace rt {

class AssetQueue {
public:
    static AssetQueue& get();
    // Forgets every loader and group and stops every load (tests).
    void reset();

    // Where relative URLs are read from: a folder path, a "file:///" URL or
    // an http(s) URL. Empty (the default) means Folders::application().
    void setBase(const std::string& base) { base_ = base; }
    const std::string& base() const { return base_; }
    std::string resolve(const std::string& url) const;

    void setMaxConcurrent(int n) { maxConcurrent_ = n < 1 ? 1 : n; }
    int maxConcurrent() const { return maxConcurrent_; }

    // A loader registered under `name` (an empty name gives a loader of
    // nobody's: not registered, not found by name). A name that already
    // holds a loader of the same kind and URL gives that loader back; any
    // other item of that name is replaced, with a diagnostic.
    std::shared_ptr<AssetLoader> create(AssetKind kind, const std::string& name, const std::string& url);
    // A loader list (an XML loader whose document describes loaders and
    // groups; see docs/assets.md). Listen for AssetLoader::RAW_LOAD to
    // change the document before the loaders are built, then load().
    std::shared_ptr<AssetLoader> createList(const std::string& name, const std::string& url);
    // The group of that name, made on first use. An empty name gives an
    // unregistered group.
    std::shared_ptr<AssetGroup> group(const std::string& name);
    // A group of nobody's holding, in order and once each, the loaders or
    // groups of these names that have not completed. Empty names are
    // skipped; unknown names are skipped with a diagnostic.
    std::shared_ptr<AssetGroup> pendingGroup(const std::vector<std::string>& names);

    std::shared_ptr<AssetItem> find(const std::string& name) const;
    std::shared_ptr<AssetLoader> findLoader(const std::string& name) const;
    std::shared_ptr<AssetGroup> findGroup(const std::string& name) const;
    bool remove(const std::string& name);
    std::vector<std::string> names() const;

    // ---- content by loader name (null or empty when not loaded)
    std::shared_ptr<BitmapData> bitmapData(const std::string& name) const;
    XmlDocumentPtr xml(const std::string& name) const;
    std::shared_ptr<SkinLibrary> skin(const std::string& name) const;
    std::string text(const std::string& name) const;
    std::vector<uint8_t> bytes(const std::string& name) const;

    // Builds the loaders and groups that a loader-list document describes
    // and returns the items marked load="true" (not yet started).
    std::vector<std::shared_ptr<AssetItem>> buildFromList(const pugi::xml_node& root, const std::string& listName);

    // Scheduling, used by the loaders.
    void enqueue(const std::shared_ptr<AssetLoader>& loader, bool front);
    void dequeue(AssetLoader* loader);  // from the waiting line or the running set
    void finished(AssetLoader* loader);
    size_t waiting() const { return waiting_.size(); }
    size_t running() const { return running_.size(); }

private:
    AssetQueue() = default;
    void startWaiting();
    void buildChildren(const pugi::xml_node& node, const std::shared_ptr<AssetGroup>& into, const std::string& prefix,
                       std::vector<std::shared_ptr<AssetItem>>& preload, const std::string& listName);
    void registerItem(const std::shared_ptr<AssetItem>& item);

    std::string base_;
    int maxConcurrent_ = 2;
    std::map<std::string, std::shared_ptr<AssetItem>> items_;
    std::deque<std::shared_ptr<AssetLoader>> waiting_;
    std::vector<std::shared_ptr<AssetLoader>> running_;
};

}  // namespace rt

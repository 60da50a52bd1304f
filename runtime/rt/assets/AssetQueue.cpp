/*
 * Keeps asset loaders and groups in one map by name and decides which loaders may fetch now.
 * Requests enter through enqueue and wait in a deque until startWaiting moves them to the running
 * set, as far as the limit allows. A loader that stops or finishes comes back through dequeue,
 * which frees its slot and starts the next one. The name map and the scheduling lines are
 * independent: removing a name stops no load, and an unnamed loader can still be queued.
 * Loader-list documents become the same registered items through buildChildren, which starts none
 * of them.
 */
#include "rt/assets/AssetQueue.h"

#include <algorithm>
#include <cctype>

#include "rt/core/Trace.h"
#include "rt/http/UrlLoader.h"
#include "rt/io/Files.h"

namespace rt {

namespace {
std::string lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the step through unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The tag must already be lower case. `kind` is written only when the result is true, so a caller
// must not read it after false.
bool kindFromTag(const std::string& tag, AssetKind& kind) {
    static const std::pair<const char*, AssetKind> tags[] = {
        {"skin", AssetKind::Skin}, {"image", AssetKind::Image}, {"xml", AssetKind::Xml},
        {"data", AssetKind::Data}, {"sound", AssetKind::Sound},
    };
    for (auto& [t, k] : tags) {
        if (tag == t) {
            kind = k;
            return true;
        }
    }
    return false;
}
}  // namespace

AssetQueue& AssetQueue::get() {
    // Never destroyed: loaders may still be released by other statics while
    // the program ends, and they talk to the queue and the runtime.
    static AssetQueue* queue = new AssetQueue();
    return *queue;
}

void AssetQueue::reset() {
    // The loops below walk copies while both members are already empty. A paused loader that calls
    // dequeue then finds nothing to remove, so no waiting loader is started in the middle of the
    // stop.
    auto running = running_;
    auto waiting = waiting_;
    running_.clear();
    waiting_.clear();
    for (auto& l : running) l->pause();
    for (auto& l : waiting) l->pause();
    for (auto& [name, item] : items_) item->pause();
    items_.clear();
    base_.clear();
    maxConcurrent_ = 2;
}

std::string AssetQueue::resolve(const std::string& url) const {
    // The empty test has to come first, because front() needs at least one character.
    if (url.empty() || UrlLoader::isHttpUrl(url) || isFileUrl(url) || url.front() == '/') return url;
    std::string base = base_.empty() ? Folders::application() : base_;
    if (UrlLoader::isHttpUrl(base) || isFileUrl(base)) {
        // A URL base is joined as plain text, so the slash is added only when it is missing: a
        // base ending in "ui" and the url "a.png" end in "ui/a.png".
        if (base.back() != '/') base += '/';
        return base + url;
    }
    return joinPath(base, url);
}

void AssetQueue::registerItem(const std::shared_ptr<AssetItem>& item) {
    auto it = items_.find(item->name());
    // Registering the same item again is silent. Replacing another one only drops the map's
    // reference; the running set, a group or a caller may still hold the old item.
    if (it != items_.end() && it->second != item) {
        trace("assets: \"" + item->name() + "\" is defined again; the later definition is used");
    }
    items_[item->name()] = item;
}

std::shared_ptr<AssetLoader> AssetQueue::create(AssetKind kind, const std::string& name, const std::string& url) {
    if (auto existing = findLoader(name); existing && !name.empty()) {
        // A list and a plain XML loader can share kind and url, so isList() is compared too. On
        // any difference the new loader takes over the name.
        if (existing->kind() == kind && existing->url() == url && !existing->isList()) return existing;
    }
    std::shared_ptr<AssetLoader> loader(new AssetLoader(kind, name, url, false));
    if (!name.empty()) registerItem(loader);
    return loader;
}

std::shared_ptr<AssetLoader> AssetQueue::createList(const std::string& name, const std::string& url) {
    if (auto existing = findLoader(name); existing && !name.empty()) {
        if (existing->isList() && existing->url() == url) return existing;
    }
    std::shared_ptr<AssetLoader> loader(new AssetLoader(AssetKind::Xml, name, url, true));
    if (!name.empty()) registerItem(loader);
    return loader;
}

std::shared_ptr<AssetGroup> AssetQueue::group(const std::string& name) {
    // findGroup gives null when the name belongs to a loader; the new group then replaces that
    // loader in the map.
    if (auto existing = findGroup(name); existing && !name.empty()) return existing;
    std::shared_ptr<AssetGroup> g(new AssetGroup(name));
    if (!name.empty()) registerItem(g);
    return g;
}

std::shared_ptr<AssetGroup> AssetQueue::pendingGroup(const std::vector<std::string>& names) {
    std::shared_ptr<AssetGroup> g(new AssetGroup(""));
    for (const auto& n : names) {
        if (n.empty()) continue;
        auto item = find(n);
        if (!item) {
            trace("assets: no loader named \"" + n + "\"");
            continue;
        }
        if (!item->completed()) g->add(item);
    }
    return g;
}

std::shared_ptr<AssetItem> AssetQueue::find(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

std::shared_ptr<AssetLoader> AssetQueue::findLoader(const std::string& name) const {
    auto item = find(name);
    // The map is filled only by create, createList and group, so isGroup() is enough to pick the
    // static cast. A third kind of item would break both this and findGroup.
    return item && !item->isGroup() ? std::static_pointer_cast<AssetLoader>(item) : nullptr;
}

std::shared_ptr<AssetGroup> AssetQueue::findGroup(const std::string& name) const {
    auto item = find(name);
    return item && item->isGroup() ? std::static_pointer_cast<AssetGroup>(item) : nullptr;
}

// Only the name is forgotten: a loader that is waiting or running stays in its line and keeps its
// slot.
bool AssetQueue::remove(const std::string& name) { return items_.erase(name) > 0; }

std::vector<std::string> AssetQueue::names() const {
    std::vector<std::string> out;
    for (auto& [n, item] : items_) out.push_back(n);
    return out;
}

std::shared_ptr<BitmapData> AssetQueue::bitmapData(const std::string& name) const {
    auto l = findLoader(name);
    return l ? l->bitmapData() : nullptr;
}

XmlDocumentPtr AssetQueue::xml(const std::string& name) const {
    auto l = findLoader(name);
    return l ? l->xml() : nullptr;
}

std::shared_ptr<SkinLibrary> AssetQueue::skin(const std::string& name) const {
    auto l = findLoader(name);
    return l ? l->skin() : nullptr;
}

std::string AssetQueue::text(const std::string& name) const {
    auto l = findLoader(name);
    // An empty result can mean an unknown name, a loader that has not completed, or content that
    // really is empty.
    return l && l->completed() ? l->text() : std::string();
}

std::vector<uint8_t> AssetQueue::bytes(const std::string& name) const {
    auto l = findLoader(name);
    return l && l->completed() ? l->bytes() : std::vector<uint8_t>();
}

// ---------------------------------------------------------------- schedule

void AssetQueue::enqueue(const std::shared_ptr<AssetLoader>& loader, bool front) {
    // A running loader is left alone, so it can neither take two slots nor be started twice. A
    // waiting one moves only when `front` is set: with A, B, C waiting, enqueue(C, true) gives C,
    // A, B.
    if (std::find(running_.begin(), running_.end(), loader) != running_.end()) return;
    auto it = std::find(waiting_.begin(), waiting_.end(), loader);
    if (it != waiting_.end()) {
        if (!front) return;
        waiting_.erase(it);
    }
    if (front) waiting_.push_front(loader);
    else waiting_.push_back(loader);
    startWaiting();
}

void AssetQueue::dequeue(AssetLoader* loader) {
    auto same = [&](auto& p) { return p.get() == loader; };
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), same), waiting_.end());
    size_t before = running_.size();
    running_.erase(std::remove_if(running_.begin(), running_.end(), same), running_.end());
    // Leaving the waiting line frees no slot, so the next loader is started only when the running
    // set shrank.
    if (running_.size() != before) startWaiting();
}

void AssetQueue::finished(AssetLoader* loader) { dequeue(loader); }

void AssetQueue::startWaiting() {
    // Both sizes are read afresh on each turn, since start() may lead back into enqueue or
    // dequeue. With a limit of 2, one running and three waiting, one loader starts. Lowering the
    // limit stops nobody; no new loader starts until enough have left.
    while (static_cast<int>(running_.size()) < maxConcurrent_ && !waiting_.empty()) {
        auto next = waiting_.front();
        waiting_.pop_front();
        // The loader must be in the running set before start(): if it finishes inside that call,
        // dequeue has to find it there to free the slot. `next` keeps it alive meanwhile.
        running_.push_back(next);
        next->start();
    }
}

// ------------------------------------------------------------- loader list

std::vector<std::shared_ptr<AssetItem>> AssetQueue::buildFromList(const pugi::xml_node& root,
                                                                  const std::string& listName) {
    std::vector<std::shared_ptr<AssetItem>> preload;
    if (root) buildChildren(root, nullptr, "", preload, listName);
    return preload;
}

void AssetQueue::buildChildren(const pugi::xml_node& node, const std::shared_ptr<AssetGroup>& into,
                               const std::string& prefix, std::vector<std::shared_ptr<AssetItem>>& preload,
                               const std::string& listName) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string tag = lower(child.name());
        // A missing attribute reads as an empty string in pugixml, so an element without "load" is
        // built but not preloaded.
        bool preloadIt = lower(child.attribute("load").value()) == "true";
        std::string name = child.attribute("name").value();
        if (tag == "group") {
            // A group name that occurs twice yields the same group, which then collects the
            // children of both elements; attributes of the later one are set on top.
            auto g = group(name);
            for (pugi::xml_attribute a : child.attributes()) g->setAttribute(a.name(), a.value());
            if (into) into->add(g);
            // A group's prefix applies to the loaders directly inside it;
            // nested groups carry their own.
            buildChildren(child, g, child.attribute("prependURLs").value(), preload, listName);
            // Added after its children were built, so preloaded items inside a group come before
            // the group itself in the result.
            if (preloadIt) preload.push_back(g);
            continue;
        }
        AssetKind kind;
        if (!kindFromTag(tag, kind)) {
            trace("loader list",
                  "\"" + listName + "\":", "unknown element <" + std::string(child.name()) + ">; skipped");
            continue;
        }
        std::string url = child.attribute("url").value();
        // Loaders need a name here, unlike groups, which may be anonymous.
        if (name.empty() || url.empty()) {
            trace("loader list",
                  "\"" + listName + "\":", "<" + std::string(child.name()) + "> without name or url; skipped");
            continue;
        }
        // The prefix is put in front as it stands, with no slash added: "ui/" and "a.png" give
        // "ui/a.png", while "ui" would give "uia.png".
        auto loader = create(kind, name, prefix + url);
        if (into) into->add(loader);
        if (preloadIt) preload.push_back(loader);
    }
}

}  // namespace rt

/*
 * Turns queued requests into loaded content and carries the outcome up through the groups. A
 * request puts a loader into AssetQueue, start() fetches it, onArrived() decodes the bytes, and
 * succeed() or fail() sets the status, dispatches the event and then tells the enclosing groups
 * through notifyParents(). A group works out its progress and byte counts from the loaders below
 * it and keeps flags for a load under way and for a failed one. Listeners may pause, unload or
 * release items during an event, so methods hold a shared pointer to their own object and read the
 * state again after dispatching.
 */
#include "rt/assets/AssetLoader.h"

#include <algorithm>
#include <set>

#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/http/UrlLoader.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinRegistry.h"

namespace rt {

namespace {
AssetLoader::SkinParser& skinParser() {
    // Built at the first call, so a parser can be installed even from another file's static
    // initialiser.
    static AssetLoader::SkinParser parser;
    return parser;
}
}  // namespace

const char* assetKindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Skin: return "skin";
    case AssetKind::Image: return "image";
    case AssetKind::Xml: return "xml";
    case AssetKind::Data: return "data";
    case AssetKind::Sound: return "sound";
    }
    return "?";
}

const char* assetStatusName(AssetStatus status) {
    switch (status) {
    case AssetStatus::Ready: return "ready";
    case AssetStatus::Loading: return "loading";
    case AssetStatus::Completed: return "completed";
    case AssetStatus::Failed: return "failed";
    }
    return "?";
}

// ---------------------------------------------------------------- AssetItem

AssetItem::~AssetItem() = default;

// For an item that has already ended, fn runs inside this call; otherwise it waits for whichever
// of the two end events comes first.
void AssetItem::whenDone(std::function<void(AssetItem&)> fn) {
    AssetStatus st = status();
    if (st == AssetStatus::Completed || st == AssetStatus::Failed) {
        fn(*this);
        return;
    }
    struct Once {
        ListenerId complete = 0, error = 0;
        std::function<void(AssetItem&)> fn;
    };
    // Shared because the handler is made before the listener ids are known; both registered copies
    // see the ids filled in below.
    auto once = std::make_shared<Once>();
    once->fn = std::move(fn);
    auto handler = [this, once](Event&) {
        if (!once->fn) return;
        removeEventListener(once->complete);
        removeEventListener(once->error);
        // Taken out before the call, so an end event that arrives while f runs finds no function
        // and does nothing.
        auto f = std::move(once->fn);
        once->fn = nullptr;
        f(*this);
    };
    once->complete = addEventListener(Event::COMPLETE, handler);
    once->error = addEventListener(ErrorEvent::IO_ERROR, handler);
}

std::vector<std::shared_ptr<AssetGroup>> AssetItem::parents() const {
    std::vector<std::shared_ptr<AssetGroup>> out;
    // Groups own their members, while members point back weakly; strong pointers both ways would
    // keep both alive for good.
    for (auto& w : parents_) {
        if (auto p = w.lock()) out.push_back(std::move(p));
    }
    return out;
}

// Climbs level by level and collects the groups before telling them, so listeners cannot disturb
// the walk and the groups stay alive meanwhile. A loader in A and B, which are both in C, gives
// the order A, B, C, with C told once.
void AssetItem::notifyParents(bool finished, const AssetItem* failedLeaf) {
    // Every enclosing group once, nearest first.
    std::vector<std::shared_ptr<AssetGroup>> order;
    std::set<const AssetGroup*> seen;
    std::vector<std::shared_ptr<AssetGroup>> frontier = parents();
    while (!frontier.empty()) {
        std::vector<std::shared_ptr<AssetGroup>> next;
        for (auto& g : frontier) {
            if (!seen.insert(g.get()).second) continue;
            order.push_back(g);
            for (auto& p : g->parents()) next.push_back(p);
        }
        frontier = std::move(next);
    }
    for (auto& g : order) g->memberMoved(finished, failedLeaf);
}

// -------------------------------------------------------------- AssetLoader

void AssetLoader::setSkinParser(SkinParser parser) { skinParser() = std::move(parser); }
bool AssetLoader::hasSkinParser() { return static_cast<bool>(skinParser()); }

AssetLoader::AssetLoader(AssetKind kind, std::string name, std::string url, bool list)
    : AssetItem(std::move(name)), kind_(kind), url_(std::move(url)), list_(list) {}

AssetLoader::~AssetLoader() { stopFetch(); }

void AssetLoader::setUrl(const std::string& url) {
    if (url == url_) return;
    // Runs while url_ still holds the old address, so a running fetch and the old content go
    // before the new address is set. Setting the same address again keeps the content.
    unload();
    url_ = url;
}

std::string AssetLoader::resolvedUrl() const { return AssetQueue::get().resolve(url_); }

std::string AssetLoader::localPath() const { return UrlLoader::localPath(resolvedUrl()); }

double AssetLoader::progress() const {
    if (status_ == AssetStatus::Completed) return 1;
    // An unknown total gives 0 instead of a division by zero, and the cap holds when more bytes
    // arrive than were announced.
    double own = total_ > 0 ? std::min(1.0, double(loaded_) / double(total_)) : 0;
    if (preloading_.empty()) return own;
    // A list waiting for the members it preloads: its own document counts
    // as one share, each member as another.
    double sum = 1;
    for (auto& item : preloading_) {
        AssetStatus st = item->status();
        sum += (st == AssetStatus::Completed || st == AssetStatus::Failed) ? 1 : item->progress();
    }
    // With three members, one completed, one half loaded and one not begun, this gives (1 + 1 +
    // 0.5 + 0) / 4 = 0.625.
    return sum / double(preloading_.size() + 1);
}

std::string AssetLoader::text() const {
    return std::string(skipBom({reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}));
}

void AssetLoader::request(bool front) {
    if (status_ == AssetStatus::Completed) return;
    // A loader already under way goes to the queue again only when it is to move to the front.
    if (status_ == AssetStatus::Loading && !front) return;
    if (status_ != AssetStatus::Loading) {
        // The status is Loading from the moment of queuing, not from the start of the fetch, so
        // pause() also takes out a loader that is still waiting. A retry after a failure clears
        // the old error here.
        status_ = AssetStatus::Loading;
        errorText_.clear();
        errorID_ = 0;
        loaded_ = total_ = 0;
    }
    AssetQueue::get().enqueue(std::static_pointer_cast<AssetLoader>(shared_from_this()), front);
}

void AssetLoader::load() { request(false); }
void AssetLoader::prioritize() { request(true); }

// Also ends a list's wait for its members: the listeners go, but the members themselves are not
// paused.
void AssetLoader::stopFetch() {
    if (fetch_) fetch_->close();
    fetch_.reset();
    preloadListeners_.clear();
    preloading_.clear();
}

void AssetLoader::pause() {
    // A completed loader keeps its content and a failed one its error, because only a load under
    // way is undone.
    if (status_ != AssetStatus::Loading) return;
    stopFetch();
    status_ = AssetStatus::Ready;
    loaded_ = total_ = 0;
    AssetQueue::get().dequeue(this);
}

void AssetLoader::unload() {
    pause();
    bytes_.clear();
    bytes_.shrink_to_fit();
    bitmap_.reset();
    xml_.reset();
    // The registry entry goes only if it is still this loader's library; another one registered
    // later under the same name stays.
    if (skin_ && !name_.empty() && skinLibrary(name_) == skin_) unregisterSkinLibrary(name_);
    skin_.reset();
    loaded_ = total_ = 0;
    errorText_.clear();
    errorID_ = 0;
    status_ = AssetStatus::Ready;
}

// The handlers may use a bare this because the loader owns the fetch and closes it in its
// destructor. Each takes a shared pointer first, since a listener could drop the last other
// reference in the middle of the event.
void AssetLoader::start() {
    fetch_ = std::make_unique<UrlLoader>();
    UrlLoader* f = fetch_.get();
    f->addEventListener(Event::OPEN, [this](Event&) {
        auto self = shared_from_this();
        Event open(Event::OPEN);
        dispatchEvent(open);
    });
    f->addEventListener(ProgressEvent::PROGRESS, [this](Event& e) {
        auto self = shared_from_this();
        auto* p = e.as<ProgressEvent>();
        loaded_ = static_cast<uint64_t>(p->bytesLoaded);
        total_ = static_cast<uint64_t>(p->bytesTotal);
        ProgressEvent out(ProgressEvent::PROGRESS, p->bytesLoaded, p->bytesTotal);
        dispatchEvent(out);
        // A listener may have paused the loader during the dispatch above, and then the groups are
        // not told of progress.
        if (status_ == AssetStatus::Loading) notifyParents(false, nullptr);
    });
    f->addEventListener(Event::COMPLETE, [this](Event&) {
        auto self = shared_from_this();
        onArrived();
    });
    f->addEventListener(ErrorEvent::IO_ERROR, [this](Event& e) {
        auto self = shared_from_this();
        auto* err = e.as<ErrorEvent>();
        // The queue hears of the end before the failure events go out, as it does in onArrived().
        AssetQueue::get().finished(this);
        fail(err->errorID, err->text);
    });
    f->load(UrlRequest(resolvedUrl()));
}

// Ends in succeed() or fail(), with two exceptions for a list: a RAW_LOAD listener may stop it, or
// it stays Loading while its members load and is ended later by finishListIfDone().
void AssetLoader::onArrived() {
    bytes_ = fetch_->takeData();
    loaded_ = total_ = bytes_.size();
    // The slot is free for the next loader before this one's events go out.
    AssetQueue::get().finished(this);

    switch (kind_) {
    case AssetKind::Image: {
        std::string why;
        bitmap_ = decodeImage(bytes_.data(), bytes_.size(), &why);
        // The encoded bytes are dropped whether or not decoding worked; loaded_ and total_ keep
        // their count.
        bytes_.clear();
        bytes_.shrink_to_fit();
        if (!bitmap_) return fail(ERROR_BAD_CONTENT, "not a picture (" + why + "): " + shownPath(resolvedUrl()));
        break;
    }
    case AssetKind::Skin: {
        if (!skinParser()) return fail(ERROR_NO_SKIN_PARSER, "no skin parser is installed");
        std::string url = resolvedUrl();
        std::string where = localPath();
        // Query and fragment are cut off before the last slash is sought, so an address ending in
        // skins/a.xml?v=x/y gives a folder ending in skins/ and not one inside the query.
        if (where.empty()) where = url.substr(0, url.find_first_of("?#"));
        auto slash = where.find_last_of('/');
        std::string baseDir = slash == std::string::npos ? std::string() : where.substr(0, slash + 1);
        // An empty file is named itself, not by its folder.
        if (text().find_first_not_of(" \t\r\n") == std::string::npos)
            return fail(ERROR_BAD_CONTENT, "skin library is empty: " + url);
        skin_ = skinParser()(text(), baseDir);
        if (!skin_) return fail(ERROR_BAD_CONTENT, "skin library could not be read: " + shownPath(url));
        // Screens take their classes from the registry by loader name.
        if (!name_.empty()) registerSkinLibrary(name_, skin_);
        break;
    }
    case AssetKind::Xml: {
        xml_ = parseXml(text(), name_.empty() ? resolvedUrl() : name_);
        if (!xml_) return fail(ERROR_BAD_CONTENT, "broken XML: " + shownPath(resolvedUrl()));
        if (list_) {
            // Sent after parsing and before the queue is built from the list, so a listener can
            // read xml() first or stop the build.
            Event raw(RAW_LOAD);
            dispatchEvent(raw);
            if (status_ != AssetStatus::Loading || !xml_) return;  // paused or unloaded meanwhile
            auto preload = AssetQueue::get().buildFromList(xml_->document_element(), name_);
            if (!preload.empty()) {
                preloading_ = std::move(preload);
                for (auto& item : preloading_) {
                    preloadListeners_.listen(*item, ProgressEvent::PROGRESS, [this](Event&) {
                        ProgressEvent out(ProgressEvent::PROGRESS, double(loaded_), double(total_));
                        dispatchEvent(out);
                    });
                    // Held weakly, because a listener on the member that owned the member would
                    // keep it alive.
                    std::weak_ptr<AssetItem> weak = item;
                    preloadListeners_.listen(*item, ErrorEvent::IO_ERROR, [this, weak](Event& e) {
                        auto self = shared_from_this();
                        auto it = weak.lock();
                        // A failed group is not reported here, since its failing loaders have
                        // already come through the CHILD_FAIL listener below.
                        if (it && !it->isGroup()) {
                            auto* err = e.as<ErrorEvent>();
                            ErrorEvent out(CHILD_FAIL, it->name() + ": " + err->text, err->errorID);
                            dispatchEvent(out);
                        }
                        finishListIfDone();
                    });
                    preloadListeners_.listen(*item, CHILD_FAIL, [this](Event& e) {
                        auto self = shared_from_this();
                        auto* err = e.as<ErrorEvent>();
                        ErrorEvent out(CHILD_FAIL, err->text, err->errorID);
                        dispatchEvent(out);
                    });
                    preloadListeners_.listen(*item, Event::COMPLETE, [this](Event&) {
                        auto self = shared_from_this();
                        finishListIfDone();
                    });
                }
                // Loads from a copy: a group whose loaders are already completed sends its event
                // inside load(), which can finish the list and clear preloading_ during the loop.
                auto copy = preloading_;
                for (auto& item : copy) item->load();
                // Needed when the members had all completed before, as a completed loader sends no
                // further event. If the list was finished inside the loop, preloading_ is empty
                // and the call does nothing.
                finishListIfDone();
                return;
            }
        }
        break;
    }
    case AssetKind::Data:
    case AssetKind::Sound: break;
    }
    succeed();
}

// Failed members count as done, so a list completes even when some could not be loaded. Clearing
// preloading_ before succeed() keeps a later call from finishing the same load twice.
void AssetLoader::finishListIfDone() {
    if (status_ != AssetStatus::Loading || preloading_.empty()) return;
    for (auto& item : preloading_) {
        AssetStatus st = item->status();
        if (st != AssetStatus::Completed && st != AssetStatus::Failed) return;
    }
    preloadListeners_.clear();
    preloading_.clear();
    succeed();
}

// The status changes before the event, so a listener that asks for it or calls whenDone() sees a
// completed loader. The loader's own listeners hear of it before those of its groups.
void AssetLoader::succeed() {
    auto self = shared_from_this();
    status_ = AssetStatus::Completed;
    Event done(Event::COMPLETE);
    dispatchEvent(done);
    notifyParents(true, nullptr);
}

void AssetLoader::fail(int code, const std::string& text) {
    auto self = shared_from_this();
    status_ = AssetStatus::Failed;
    errorID_ = code;
    errorText_ = text;
    trace("asset", "\"" + name_ + "\"", "failed:", text);
    ErrorEvent err(ErrorEvent::IO_ERROR, text, code);
    dispatchEvent(err);
    // Finished is true here as well, because a failed loader no longer holds up its groups;
    // passing this lets them name the loader in CHILD_FAIL.
    notifyParents(true, this);
}

// --------------------------------------------------------------- AssetGroup

bool AssetGroup::reaches(const AssetItem& target) const {
    // The recursion ends because add() refuses a member that would close a circle.
    for (auto& m : members_) {
        if (m.get() == &target) return true;
        if (m->isGroup() && static_cast<const AssetGroup&>(*m).reaches(target)) return true;
    }
    return false;
}

bool AssetGroup::contains(const AssetItem& item) const {
    return std::any_of(members_.begin(), members_.end(), [&](auto& m) { return m.get() == &item; });
}

bool AssetGroup::add(const std::shared_ptr<AssetItem>& item) {
    if (!item || contains(*item)) return false;
    // Looks downward from the new member: if A already holds B, then B.add(A) is refused because A
    // reaches B.
    if (item.get() == this || (item->isGroup() && static_cast<AssetGroup&>(*item).reaches(*this))) {
        trace("asset group", "\"" + name_ + "\":", "cannot hold", "\"" + item->name() + "\"",
              "(it would contain itself)");
        return false;
    }
    members_.push_back(item);
    item->parents_.push_back(std::static_pointer_cast<AssetGroup>(shared_from_this()));
    // A failed member is tried again when it joins a loading group, since only completed ones are
    // passed over.
    if (loading_ && item->status() != AssetStatus::Completed) {
        if (item->isGroup()) {
            auto& g = static_cast<AssetGroup&>(*item);
            // The nested group is marked before its loaders start, so it is already counting when
            // the first of them reports.
            g.markLoading();
            for (auto& l : g.loaders()) {
                if (l->status() != AssetStatus::Completed) l->load();
            }
        } else {
            item->load();
        }
    }
    return true;
}

bool AssetGroup::remove(const std::shared_ptr<AssetItem>& item) {
    if (!item) return false;
    auto it = std::find(members_.begin(), members_.end(), item);
    if (it == members_.end()) return false;
    members_.erase(it);
    auto& ps = item->parents_;
    // Entries of groups that no longer exist are swept out along with this one.
    ps.erase(std::remove_if(ps.begin(), ps.end(),
                            [&](auto& w) {
                                auto p = w.lock();
                                return !p || p.get() == this;
                            }),
             ps.end());
    // The removed member may have been the last one awaited. With one member completed and the
    // other still loading, removing the second ends the group's load here with COMPLETE.
    if (loading_) {
        auto self = shared_from_this();
        memberMoved(true, nullptr);
        notifyParents(true, nullptr);
    }
    return true;
}

// Goes depth first in member order. The seen set covers groups as well as loaders, so a group
// reached by two ways is walked once.
std::vector<std::shared_ptr<AssetLoader>> AssetGroup::loaders() const {
    std::vector<std::shared_ptr<AssetLoader>> out;
    std::set<const AssetItem*> seen;
    std::function<void(const AssetGroup&)> walk = [&](const AssetGroup& g) {
        for (auto& m : g.members_) {
            if (!seen.insert(m.get()).second) continue;
            if (m->isGroup()) walk(static_cast<const AssetGroup&>(*m));
            else out.push_back(std::static_pointer_cast<AssetLoader>(m));
        }
    };
    walk(*this);
    return out;
}

AssetStatus AssetGroup::status() const {
    if (loading_) return AssetStatus::Loading;
    for (auto& l : loaders()) {
        // The failed flag counts only while some loader is not completed: if the member that
        // failed is later loaded by itself, the group reads as Completed without a load of its
        // own.
        if (l->status() != AssetStatus::Completed) return failed_ ? AssetStatus::Failed : AssetStatus::Ready;
    }
    return AssetStatus::Completed;
}

double AssetGroup::progress() const {
    auto ls = loaders();
    // An empty group counts as fully loaded, in line with its Completed status, and the division
    // below never meets zero.
    if (ls.empty()) return 1;
    double sum = 0;
    for (auto& l : ls) {
        AssetStatus st = l->status();
        sum += (st == AssetStatus::Completed || st == AssetStatus::Failed) ? 1 : l->progress();
    }
    return sum / double(ls.size());
}

uint64_t AssetGroup::bytesLoaded() const {
    uint64_t n = 0;
    for (auto& l : loaders()) n += l->bytesLoaded();
    return n;
}

// A loader that has not yet learned its size adds 0, so the sum can grow during a load.
uint64_t AssetGroup::bytesTotal() const {
    uint64_t n = 0;
    for (auto& l : loaders()) n += l->bytesTotal();
    return n;
}

// Nested groups are marked first, so their OPEN goes out before this group's. A group with nothing
// left to load is skipped and sends no OPEN, and one already loading sends no second OPEN, though
// its nested groups are still visited.
void AssetGroup::markLoading() {
    bool allDone = true;
    for (auto& l : loaders()) allDone = allDone && l->status() == AssetStatus::Completed;
    if (allDone) return;
    for (auto& m : members_) {
        if (m->isGroup()) static_cast<AssetGroup&>(*m).markLoading();
    }
    if (loading_) return;
    loading_ = true;
    failed_ = false;
    errorText_.clear();
    errorID_ = 0;
    auto self = shared_from_this();
    Event open(Event::OPEN);
    dispatchEvent(open);
}

void AssetGroup::startLoad(bool front) {
    auto self = shared_from_this();
    auto ls = loaders();
    bool allDone = std::all_of(ls.begin(), ls.end(), [](auto& l) { return l->status() == AssetStatus::Completed; });
    if (allDone) {
        // The last loader sets its status before it tells its groups, so a listener can get here
        // in between. That notice will end the group's load, and sending COMPLETE here would send
        // it twice.
        if (loading_) return;
        failed_ = false;
        Event done(Event::COMPLETE);
        dispatchEvent(done);
        return;
    }
    markLoading();
    if (front) {
        // Each call goes to the front of the queue, so working backwards keeps the member order:
        // c, b, a are moved up in turn and wait as a, b, c.
        for (auto it = ls.rbegin(); it != ls.rend(); ++it) {
            if ((*it)->status() != AssetStatus::Completed) (*it)->prioritize();
        }
    } else {
        for (auto& l : ls) {
            if (l->status() != AssetStatus::Completed) l->load();
        }
    }
}

void AssetGroup::load() { startLoad(false); }
void AssetGroup::prioritize() { startLoad(true); }

void AssetGroup::pause() {
    // Cleared before the members are paused; from here on memberMoved() ignores whatever they
    // report.
    loading_ = false;
    for (auto& m : members_) m->pause();
}

void AssetGroup::unload() {
    pause();
    for (auto& l : loaders()) l->unload();
    failed_ = false;
    errorText_.clear();
    errorID_ = 0;
}

std::string AssetGroup::attribute(const std::string& key) const {
    auto it = attributes_.find(key);
    return it == attributes_.end() ? std::string() : it->second;
}

// Called for each step of a loader below this group. Both dispatches are followed by another look
// at loading_, because a listener may pause the group.
void AssetGroup::memberMoved(bool finished, const AssetItem* failedLeaf) {
    if (!loading_) return;
    auto self = shared_from_this();
    if (failedLeaf) {
        // The first failure sets the errorID that the group's final error event will carry.
        if (!errorID_) errorID_ = failedLeaf->errorID();
        ErrorEvent child(CHILD_FAIL, failedLeaf->name() + ": " + failedLeaf->errorText(), failedLeaf->errorID());
        dispatchEvent(child);
        if (!loading_) return;
    }
    ProgressEvent pe(ProgressEvent::PROGRESS, double(bytesLoaded()), double(bytesTotal()));
    dispatchEvent(pe);
    if (!loading_ || !finished) return;
    for (auto& l : loaders()) {
        AssetStatus st = l->status();
        // A loader that was paused by itself is Ready again and so keeps the group waiting.
        if (st != AssetStatus::Completed && st != AssetStatus::Failed) return;
    }
    finishLoad();
}

void AssetGroup::finishLoad() {
    auto self = shared_from_this();
    // Cleared before the end event goes out, so a listener can call load() again and start a fresh
    // attempt.
    loading_ = false;
    std::vector<std::string> failedNow;
    for (auto& l : loaders()) {
        if (l->status() == AssetStatus::Failed) failedNow.push_back(l->name());
    }
    failed_ = !failedNow.empty();
    if (!failed_) {
        errorText_.clear();
        errorID_ = 0;
        Event done(Event::COMPLETE);
        dispatchEvent(done);
        return;
    }
    std::string list;
    // Two failures named a and b give the text: failed members: "a", "b".
    for (auto& n : failedNow) list += (list.empty() ? "" : ", ") + ("\"" + n + "\"");
    errorText_ = "failed members: " + list;
    ErrorEvent err(ErrorEvent::IO_ERROR, errorText_, errorID_);
    dispatchEvent(err);
}

}  // namespace rt

#include "rt/render/RasterCache.h"

#include <algorithm>
#include <functional>

#include "rt/core/FreeMemory.h"

namespace rt {

namespace {

// Uses are halved after this many (at least; more while many keys are known).
constexpr uint64_t kAgingPeriod = 8192;
// A new raster displaces a kept one only when drawn this much more often:
// in a cycle of frames the newest has always been counted once more than the
// oldest, which must not be enough.
constexpr uint32_t kUseMargin = 1;
// Dead-owner sweep: entries looked at per frame.
constexpr int kSweepPerFrame = 8;
// The expiry timer fires at most this often.
constexpr double kExpiryGapMs = 250;
// Once rasters of this many bytes have been let go of by age (a closed
// board's, a left scene's), the free pages go back to the system, a moment
// later, so that a run of expiries costs one release.
constexpr size_t kReleaseBytes = size_t(1) << 20;
constexpr double kReleaseAfterMs = 250;

bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

size_t RasterKeyHash::operator()(const RasterKey& k) const {
    uint64_t h = std::hash<const void*>{}(k.object);
    h ^= (k.variant + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    h ^= uint64_t(k.kind) * 0xff51afd7ed558ccdull;
    return size_t(h ^ (h >> 29));
}

void RasterCache::List::unlink(Entry* e) {
    (e->prev ? e->prev->next : head) = e->next;
    (e->next ? e->next->prev : tail) = e->prev;
    e->prev = e->next = nullptr;
}

void RasterCache::List::pushFront(Entry* e) {
    e->prev = nullptr;
    e->next = head;
    if (head) head->prev = e;
    head = e;
    if (!tail) tail = e;
}

RasterCache::RasterCache(size_t budgetBytes, double idleMs) : budget_(budgetBytes), idleMs_(idleMs) {}

RasterCache::~RasterCache() { clear(); }

void RasterCache::setBudget(size_t bytes) {
    budget_ = bytes;
    fitBudget();
}

void RasterCache::setIdleMs(double ms) {
    idleMs_ = ms;
    expiry_.stop();
    if (!entries_.empty()) armExpiry();
}

double RasterCache::now() {
    const Runtime& runtime = Runtime::get();
    if (timedFrame_ != runtime.frameCount()) {
        nowMs_ = runtime.nowMs();
        timedFrame_ = runtime.frameCount();
    }
    return nowMs_;
}

void RasterCache::armExpiry() {
    if (expiry_.running()) return;
    double due = -1;  // when the first raster comes of age
    for (const List& l : lists_)
        if (l.tail && !onShow(*l.tail)) {
            const double at = l.tail->usedMs + ageLimit(l.tail->use);
            if (due < 0 || at < due) due = at;
        }
    if (due < 0) return;  // none, or all on show: the next frame ended looks again
    const double delay = std::max(kExpiryGapMs, due - Runtime::get().nowMs());
    expiry_.after(delay, [this] { expireIdle(Runtime::get().nowMs()); });
}

void RasterCache::expireIdle(double nowMs) {
    const size_t before = stats_.bytes;
    for (List& l : lists_)
        while (l.tail && !onShow(*l.tail) && nowMs - l.tail->usedMs >= ageLimit(l.tail->use)) drop(l.tail, false);
    aged(before - stats_.bytes);
    timedFrame_ = kUntimed;  // the next draw reads the clock again
    expiry_.stop();
    armExpiry();
}

void RasterCache::aged(size_t bytes) {
    agedBytes_ += bytes;
    if (agedBytes_ < kReleaseBytes || release_.running()) return;
    release_.after(kReleaseAfterMs, [this] {
        agedBytes_ = 0;
        releaseFreeMemory();
    });
}

uint32_t RasterCache::usesOf(const RasterKey& key) const {
    auto it = uses_.find(key);
    return it == uses_.end() ? 0 : it->second.count;
}

void RasterCache::countUse(const RasterKey& key) {
    Uses& u = uses_[key];
    if (u.count < UINT32_MAX) ++u.count;
    if (++usesSinceAging_ < std::max<uint64_t>(kAgingPeriod, 2 * uses_.size())) return;
    usesSinceAging_ = 0;
    for (auto it = uses_.begin(); it != uses_.end();) {
        it->second.count /= 2;
        // Keys no longer drawn are forgotten unless a raster is kept for them.
        if (it->second.count == 0 && !entries_.count(it->first)) it = uses_.erase(it);
        else ++it;
    }
}

CachedRaster* RasterCache::find(const RasterKey& key, const std::weak_ptr<const void>& owner) {
    return lookUp(key, &owner);
}

CachedRaster* RasterCache::findAny(const RasterKey& key) { return lookUp(key, nullptr); }

CachedRaster* RasterCache::lookUp(const RasterKey& key, const std::weak_ptr<const void>* owner) {
    countUse(key);
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if ((owner && !sameOwner(it->second.owner, *owner)) || it->second.owner.expired()) {
        drop(&it->second, false);
        return nullptr;
    }
    return &it->second.raster;
}

void RasterCache::used(const RasterKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    touch(it->second);
    ++stats_.hits;
}

void RasterCache::touch(Entry& e) {
    e.usedFrame = frame_;
    e.usedMs = now();
    List& l = lists_[int(e.use)];
    if (l.head == &e) return;
    if (sweep_ == &e) sweep_ = e.next;
    l.unlink(&e);
    l.pushFront(&e);
}

bool RasterCache::evictable(const Entry& victim, uint32_t candidateUses) const {
    if (victim.owner.expired()) return true;
    if (frame_ - victim.usedFrame > kIdleFrames) return true;
    if (victim.usedFrame == frame_) return false;  // drawn in this very frame
    return candidateUses > usesOf(victim.key) + kUseMargin;
}

bool RasterCache::admit(const RasterKey& key, size_t bytes) {
    // A raster worth a large part of the budget is never kept.
    if (bytes > budget_ / 4) {
        ++stats_.refused;
        return false;
    }
    size_t own = 0;
    if (auto it = entries_.find(key); it != entries_.end()) own = it->second.bytes;
    if (stats_.bytes - own + bytes <= budget_) return true;
    size_t need = stats_.bytes - own + bytes - budget_;
    const uint32_t candidate = usesOf(key);
    // Oldest first across both lists, without taking anything yet.
    std::vector<Entry*> victims;
    Entry* t = lists_[0].tail;
    Entry* w = lists_[1].tail;
    size_t freed = 0;
    while (freed < need) {
        Entry* v = nullptr;
        if (t && (!w || t->usedFrame <= w->usedFrame)) {
            v = t;
            t = t->prev;
        } else if (w) {
            v = w;
            w = w->prev;
        } else {
            break;
        }
        if (v->key == key) continue;  // the raster being replaced
        if (!evictable(*v, candidate)) break;
        victims.push_back(v);
        freed += v->bytes;
    }
    if (freed < need) {
        ++stats_.refused;
        return false;
    }
    for (Entry* v : victims) drop(v, true);
    return true;
}

CachedRaster& RasterCache::put(const RasterKey& key, std::weak_ptr<const void> owner, CachedRaster raster,
                               RasterUse use) {
    Uses& u = uses_[key];
    auto it = entries_.find(key);
    if (it != entries_.end() || u.wasKept) ++stats_.rebuilt;
    u.wasKept = false;
    if (it != entries_.end()) drop(&it->second, false);
    Entry& e = entries_[key];
    e.key = key;
    e.owner = std::move(owner);
    e.raster = raster;
    e.bytes = raster.surface ? size_t(cairo_image_surface_get_stride(raster.surface)) *
                                   size_t(cairo_image_surface_get_height(raster.surface))
                             : 0;
    e.use = use;
    e.usedFrame = frame_;
    e.usedMs = now();
    lists_[int(use)].pushFront(&e);
    stats_.bytes += e.bytes;
    ++stats_.rasters;
    ++stats_.made;
    armExpiry();
    return e.raster;
}

void RasterCache::erase(const RasterKey& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) drop(&it->second, false);
}

void RasterCache::retire(const RasterKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    const size_t bytes = it->second.bytes;
    drop(&it->second, false);
    aged(bytes);
}

const CachedRaster* RasterCache::peek(const RasterKey& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() || it->second.owner.expired() ? nullptr : &it->second.raster;
}

cairo_surface_t* RasterCache::take(const RasterKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    cairo_surface_t* s = it->second.raster.surface;
    it->second.raster.surface = nullptr;
    drop(&it->second, false);
    uses_[key].wasKept = true;  // what is made next is a rebuild
    return s;
}

void RasterCache::drop(Entry* e, bool remember) {
    if (sweep_ == e) sweep_ = e->next;
    lists_[int(e->use)].unlink(e);
    if (e->raster.surface) cairo_surface_destroy(e->raster.surface);
    stats_.bytes -= e->bytes;
    --stats_.rasters;
    const RasterKey key = e->key;  // erase() must not read the node it destroys
    if (remember) uses_[key].wasKept = true;
    entries_.erase(key);
}

void RasterCache::fitBudget() {
    while (stats_.bytes > budget_) {
        Entry* t = lists_[0].tail;
        Entry* w = lists_[1].tail;
        Entry* v = t && (!w || t->usedFrame <= w->usedFrame) ? t : w;
        if (!v) break;
        drop(v, true);
    }
}

void RasterCache::endFrame() {
    // Transient rasters not drawn for a while.
    List& transient = lists_[int(RasterUse::Transient)];
    const size_t before = stats_.bytes;
    while (transient.tail && frame_ - transient.tail->usedFrame > kIdleFrames) drop(transient.tail, false);
    if (before != stats_.bytes) aged(before - stats_.bytes);
    // Kept rasters whose owner died: a few per frame, round the list.
    List& kept = lists_[int(RasterUse::WhileOwnerLives)];
    for (int i = 0; i < kSweepPerFrame && kept.head; ++i) {
        if (!sweep_) sweep_ = kept.head;
        Entry* e = sweep_;
        sweep_ = e->next;
        if (e->owner.expired()) drop(e, false);
    }
    fitBudget();
    last_ = stats_;
    stats_.hits = stats_.made = stats_.rebuilt = stats_.refused = 0;
    ++frame_;
    armExpiry();  // what this frame no longer drew may come of age
}

size_t RasterCache::dropUnless(const std::function<bool(const void* owner, RasterUse use)>& keep) {
    const size_t before = stats_.bytes;
    for (List& l : lists_) {
        for (Entry* e = l.tail; e;) {
            Entry* next = e->prev;  // drop() unlinks e
            const std::shared_ptr<const void> owner = e->owner.lock();
            if (!owner || !keep(owner.get(), e->use)) drop(e, false);
            e = next;
        }
    }
    expiry_.stop();
    armExpiry();
    return before - stats_.bytes;
}

void RasterCache::clear() {
    for (auto& [k, e] : entries_)
        if (e.raster.surface) cairo_surface_destroy(e.raster.surface);
    entries_.clear();
    lists_[0] = {};
    lists_[1] = {};
    uses_.clear();
    sweep_ = nullptr;
    stats_.bytes = 0;
    stats_.rasters = 0;
    expiry_.stop();
    release_.stop();
    agedBytes_ = 0;
}

}  // namespace rt

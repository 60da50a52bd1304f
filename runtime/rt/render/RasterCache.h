#pragma once
// The rasters a renderer keeps between frames (pre-scaled bitmaps, filtered
// groups, reduced levels of large bitmaps) under one byte budget.
//
// Every raster is counted at the size of its pixels. Finding, keeping and
// evicting cost O(1): rasters sit in recency lists, and eviction takes the
// least recently drawn. A new raster may only displace rasters that are
// idle, belong to a dead owner, or are drawn clearly less often than it
// (uses are counted per key, kept or not, and halved every few thousand
// uses). So when an animation's frames do not all fit, a fixed part of them
// stays and the rest are drawn without being kept, instead of every frame
// evicting the raster that is needed next.
//
// Transient rasters are dropped after `kIdleFrames` frames without a draw;
// rasters kept `WhileOwnerLives` (frames of sprite sheets and clips, which
// come back every few frames) stay while their owner lives, as long as the
// budget allows. Rasters of dead owners are found by a sweep of a few
// entries per frame, or when their key is asked for again.
//
// A transient raster not drawn for `idleMs` of the runtime clock goes, and
// one kept while its owner lives once it has not been drawn for
// kKeptAgeFactor times as long (an animation's frames come round within
// that), whether frames are drawn meanwhile or not: the cache's own timer
// looks, while it holds anything, when the least recently drawn raster
// comes of age (at most a few times a second). What the last frame ended
// drew is on the screen and does not age until a frame is drawn without
// it. So what a board or a scene left behind is given back soon after it
// was last drawn, even while frames are left undrawn (nothing changed) or
// none are drawn at all, and a still screen keeps what it shows.
// Once a MiB or more has gone so (by the clock or by frames undrawn), the
// free pages go back to the system (rt::releaseFreeMemory) a moment later.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "rt/core/Timers.h"

namespace rt {

enum class RasterKind : uint8_t { Scaled, ScaledSmooth, Group, Level, Tile, TileSmooth, Shape, Composite };

enum class RasterUse : uint8_t { Transient, WhileOwnerLives };

struct RasterKey {
    const void* object = nullptr;  // what the raster shows (pixels or a display object)
    RasterKind kind = RasterKind::Scaled;
    uint64_t variant = 0;  // scale or level
    bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const;
};

// A kept raster and what it was made from (the renderer's to compare).
struct CachedRaster {
    cairo_surface_t* surface = nullptr;  // owned by the cache once kept
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t source = 0;         // pixel version or subtree signature it shows
    uint64_t pendingSource = 0;  // a newer version seen, waiting to hold still
    uint64_t pendingFrame = 0;
    double a = 0, b = 0, c = 0, d = 0;  // groups: the linear part drawn at
    int relX = 0, relY = 0;             // groups: window from the rounded origin
    bool clipped = false;
    uint64_t serial = 0;  // groups: a number no other group raster drawn had
    // Shapes: the colour of each fill and line in drawing order; the
    // surface (8-bit coverage) holds their coverage one below the other,
    // `height` rows each.
    std::vector<uint32_t> colours;
    // Shapes: the covered runs of each row of coverage as (start, length)
    // pairs; rowRuns[row] is where a row's pairs begin (one more at the end).
    std::vector<uint32_t> runs, rowRuns;
};

class RasterCache {
public:
    static constexpr uint64_t kIdleFrames = 90;
    // The default age limit: transient rasters not drawn for this long go
    // (the renderer's comes from the setting render.cacheIdleMs), those kept
    // while their owner lives after kKeptAgeFactor times as long.
    static constexpr double kDefaultIdleMs = 1000;
    static constexpr double kKeptAgeFactor = 10;
    // Counters of the frame since the last endFrame(), and the totals.
    struct Stats {
        size_t bytes = 0;    // pixels held
        size_t rasters = 0;  // rasters held
        int hits = 0;        // draws served from a kept raster
        int made = 0;        // rasters made and kept
        int rebuilt = 0;     // of those, rasters for a key kept before
        int refused = 0;     // rasters not kept to protect busier ones
    };

    explicit RasterCache(size_t budgetBytes, double idleMs = kDefaultIdleMs);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    size_t budget() const { return budget_; }
    void setBudget(size_t bytes);
    double idleMs() const { return idleMs_; }
    void setIdleMs(double ms);
    // Drops every raster last drawn its age limit or more before nowMs (a
    // time of the runtime clock). The cache's timer calls it; so may its
    // owner.
    void expireIdle(double nowMs);

    // The raster kept for key while `owner` (the object the key names) is
    // alive, or null. Counts a use of the key either way; a raster of an
    // earlier object at the same address is dropped.
    CachedRaster* find(const RasterKey& key, const std::weak_ptr<const void>& owner);
    // Marks a found raster as drawn this frame (a hit).
    void used(const RasterKey& key);
    // Whether a raster of `bytes` may be kept for key; makes the room when
    // it may. The raster already kept for key counts as free room.
    bool admit(const RasterKey& key, size_t bytes);
    // Keeps the raster (taking its surface) for key, replacing the one kept
    // before. Call admit() first.
    CachedRaster& put(const RasterKey& key, std::weak_ptr<const void> owner, CachedRaster raster, RasterUse use);
    void erase(const RasterKey& key);
    // Lets go of the raster kept for key as one gone out of use, as the age
    // limit does: past a MiB of such, the free pages go back to the system.
    void retire(const RasterKey& key);
    // Hands the surface kept for key to the caller (to draw a new raster of
    // the same size into) and forgets the raster; null when none is kept.
    cairo_surface_t* take(const RasterKey& key);
    // As find(), whoever the raster was kept for, while that lives: a
    // raster any object may draw (the coverage of a shape's look).
    CachedRaster* findAny(const RasterKey& key);
    // The raster kept for key as it stands, or null (also when what it
    // was kept for has died); counts no use.
    const CachedRaster* peek(const RasterKey& key) const;

    // Once per frame: drops idle transient rasters and some of the dead,
    // keeps the budget, and starts the next frame's counters.
    void endFrame();
    void clear();
    // Drops at once every raster whose owner is dead or is not one `keep`
    // answers true for (asked with the owner's address, the pixels or the
    // display object the raster was kept for, and how it is kept), and
    // answers the bytes let go of: what a scene or a board left behind
    // held, before the next one makes its own.
    size_t dropUnless(const std::function<bool(const void* owner, RasterUse use)>& keep);

    const Stats& stats() const { return stats_; }
    const Stats& lastFrame() const { return last_; }
    uint64_t frame() const { return frame_; }

private:
    // find() for `owner`, findAny() for none: an entry kept for another
    // owner, or for one that died, goes.
    CachedRaster* lookUp(const RasterKey& key, const std::weak_ptr<const void>* owner);
    struct Entry {
        RasterKey key;
        std::weak_ptr<const void> owner;
        CachedRaster raster;
        size_t bytes = 0;
        uint64_t usedFrame = 0;
        double usedMs = 0;  // the runtime clock when last drawn (or kept)
        RasterUse use = RasterUse::Transient;
        Entry* prev = nullptr;  // towards the most recently drawn
        Entry* next = nullptr;  // towards the least recently drawn
    };
    struct List {
        Entry* head = nullptr;  // most recently drawn
        Entry* tail = nullptr;
        void unlink(Entry* e);
        void pushFront(Entry* e);
    };
    struct Uses {
        uint32_t count = 0;
        bool wasKept = false;
    };

    uint32_t usesOf(const RasterKey& key) const;
    void countUse(const RasterKey& key);
    bool evictable(const Entry& victim, uint32_t candidateUses) const;
    void drop(Entry* e, bool remember);
    void touch(Entry& e);
    void fitBudget();
    // The runtime clock's time, read once a frame of the runtime (drawn or
    // not) and again after each expiry.
    double now();
    // The timer that calls expireIdle, set for when the least recently
    // drawn raster comes of age, while any is held.
    void armExpiry();
    double ageLimit(RasterUse use) const { return use == RasterUse::Transient ? idleMs_ : idleMs_ * kKeptAgeFactor; }
    // Drawn in the last frame ended: on the screen as long as no frame is
    // drawn after it, so it does not age.
    bool onShow(const Entry& e) const { return e.usedFrame + 1 == frame_; }
    // Rasters of `bytes` let go of because they aged (by the clock or by
    // frames undrawn): past a MiB in all, the free pages go back soon.
    void aged(size_t bytes);

    std::unordered_map<RasterKey, Entry, RasterKeyHash> entries_;  // nodes keep their addresses
    List lists_[2];                                                // by RasterUse
    std::unordered_map<RasterKey, Uses, RasterKeyHash> uses_;
    uint64_t usesSinceAging_ = 0;
    Entry* sweep_ = nullptr;  // next entry the dead-owner sweep looks at
    size_t budget_;
    double idleMs_;
    uint64_t frame_ = 1;
    uint64_t timedFrame_ = kUntimed;  // the runtime's frame nowMs_ was read in
    static constexpr uint64_t kUntimed = ~uint64_t(0);
    double nowMs_ = 0;
    Stats stats_, last_;
    size_t agedBytes_ = 0;
    TimerScope expiry_, release_;  // destroyed first: they never fire for a dead cache
};

}  // namespace rt

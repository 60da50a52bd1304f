// The raster cache's accounting and policy, without a renderer: bytes,
// admission, idle and dead rasters, and the age limit on the runtime clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/core/FreeMemory.h"
#include "rt/core/Runtime.h"
#include "rt/render/RasterCache.h"

using namespace rt;

namespace {

// A raster of 16 x 16 pixels: 1 KB.
CachedRaster raster() {
    CachedRaster r;
    r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    r.width = r.height = 16;
    return r;
}
constexpr size_t kRasterBytes = 16 * 16 * 4;

struct Owners {
    std::vector<std::shared_ptr<int>> objects;
    explicit Owners(int n) {
        for (int i = 0; i < n; ++i) objects.push_back(std::make_shared<int>(i));
    }
    RasterKey key(int i) const { return {objects[size_t(i)].get(), RasterKind::Scaled, 0}; }
    std::weak_ptr<const void> owner(int i) const { return objects[size_t(i)]; }
};

// Draws key i: a hit, or a raster made when the cache admits it. Returns
// whether a raster was made.
bool draw(RasterCache& cache, const Owners& o, int i, RasterUse use = RasterUse::Transient) {
    if (cache.find(o.key(i), o.owner(i))) {
        cache.used(o.key(i));
        return false;
    }
    if (!cache.admit(o.key(i), kRasterBytes)) return false;
    cache.put(o.key(i), o.owner(i), raster(), use);
    return true;
}

}  // namespace

TEST(RasterCacheTest, CountsEveryByteAndReplacesInPlace) {
    RasterCache cache(64 * kRasterBytes);
    Owners o(3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(draw(cache, o, i));
    EXPECT_EQ(cache.stats().bytes, 3 * kRasterBytes);
    EXPECT_EQ(cache.stats().rasters, 3u);
    // Replacing a raster (its content changed) keeps the count and is a rebuild.
    ASSERT_TRUE(cache.admit(o.key(1), kRasterBytes));
    cache.put(o.key(1), o.owner(1), raster(), RasterUse::Transient);
    EXPECT_EQ(cache.stats().bytes, 3 * kRasterBytes);
    EXPECT_EQ(cache.stats().rebuilt, 1);
    cache.erase(o.key(0));
    EXPECT_EQ(cache.stats().bytes, 2 * kRasterBytes);
    cache.clear();
    EXPECT_EQ(cache.stats().bytes, 0u);
    EXPECT_EQ(cache.stats().rasters, 0u);
}

TEST(RasterCacheTest, ACycleLargerThanTheBudgetKeepsAFixedPartInsteadOfRebuildingAll) {
    // Twelve frames drawn in turn, room for eight.
    RasterCache cache(8 * kRasterBytes);
    Owners o(12);
    int madeLate = 0, hitsLate = 0;
    for (int cycle = 0; cycle < 40; ++cycle) {
        for (int f = 0; f < 12; ++f) {
            bool made = draw(cache, o, f, RasterUse::WhileOwnerLives);
            EXPECT_LE(cache.stats().bytes, 8 * kRasterBytes);
            if (cycle >= 2) madeLate += made;
            cache.endFrame();
            if (cycle >= 2) hitsLate += cache.lastFrame().hits;
        }
    }
    EXPECT_EQ(madeLate, 0);       // no rebuild storm
    EXPECT_GE(hitsLate, 38 * 8);  // and most frames still come from the cache
    EXPECT_EQ(cache.stats().rasters, 8u);
}

TEST(RasterCacheTest, BusyRastersDisplaceIdleOnesAndDeadOwnersAreDropped) {
    RasterCache cache(4 * kRasterBytes);
    Owners o(8);
    for (int i = 0; i < 4; ++i) draw(cache, o, i);
    cache.endFrame();
    // A new screen: its rasters come in as the old ones idle out.
    for (uint64_t f = 0; f <= RasterCache::kIdleFrames; ++f) {
        for (int i = 4; i < 8; ++i) draw(cache, o, i);
        cache.endFrame();
    }
    for (int i = 4; i < 8; ++i) EXPECT_NE(cache.find(o.key(i), o.owner(i)), nullptr) << i;
    EXPECT_EQ(cache.stats().rasters, 4u);

    // Kept-while-alive rasters go when their owner dies, found by the sweep.
    RasterCache kept(16 * kRasterBytes);
    Owners k(4);
    for (int i = 0; i < 4; ++i) draw(kept, k, i, RasterUse::WhileOwnerLives);
    k.objects[2].reset();
    for (int f = 0; f < 4; ++f) kept.endFrame();
    EXPECT_EQ(kept.stats().rasters, 3u);
    EXPECT_EQ(kept.stats().bytes, 3 * kRasterBytes);
    // Idle frames do not drop them.
    for (uint64_t f = 0; f <= 2 * RasterCache::kIdleFrames; ++f) kept.endFrame();
    EXPECT_EQ(kept.stats().rasters, 3u);
}

TEST(RasterCacheTest, ARasterAtTheAddressOfADeadOwnerIsNotServed) {
    RasterCache cache(16 * kRasterBytes);
    auto first = std::make_shared<int>(1);
    RasterKey key{first.get(), RasterKind::Group, 0};
    cache.put(key, first, raster(), RasterUse::Transient);
    first.reset();
    auto second = std::make_shared<int>(2);  // may well take the same address
    EXPECT_EQ(cache.find(key, second), nullptr);
    EXPECT_EQ(cache.stats().rasters, 0u);
}

TEST(RasterCacheTest, RastersOverAQuarterOfTheBudgetAreNotKept) {
    RasterCache cache(3 * kRasterBytes);
    Owners o(1);
    EXPECT_FALSE(cache.admit(o.key(0), kRasterBytes));
    EXPECT_EQ(cache.stats().refused, 1);
}

// Rasters not drawn for their age limit go on the runtime clock alone, with
// no frame ended: transient ones after the idle time, those kept while
// their owner lives after kKeptAgeFactor times as long; a raster drawn
// since lives its own age from then.
TEST(RasterCacheTest, RastersAgeOutOnTheClockWithNoFrameDrawn) {
    Runtime::get().reset();
    constexpr double kIdle = 1000, kKept = kIdle * RasterCache::kKeptAgeFactor;
    RasterCache cache(64 * kRasterBytes, kIdle);
    Owners o(3);
    draw(cache, o, 0);
    draw(cache, o, 1, RasterUse::WhileOwnerLives);
    Runtime::get().advance(600);
    draw(cache, o, 2);
    draw(cache, o, 1, RasterUse::WhileOwnerLives);  // drawn again: a hit
    struct Step {
        double at;  // runtime clock
        std::vector<int> held;
    };
    const Step steps[] = {{999, {0, 1, 2}}, {1000, {1, 2}},         {1599, {1, 2}},
                          {1600, {1}},      {600 + kKept - 1, {1}}, {600 + kKept, std::vector<int>{}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        Runtime::get().advance(s.at - Runtime::get().nowMs());
        std::vector<int> held;
        for (int i = 0; i < 3; ++i)
            if (cache.find(o.key(i), o.owner(i))) held.push_back(i);
        EXPECT_EQ(held, s.held);
        EXPECT_EQ(cache.stats().rasters, s.held.size());
        EXPECT_EQ(cache.stats().bytes, s.held.size() * kRasterBytes);
    }
    EXPECT_EQ(cache.frame(), 1u) << "no frame was ended";
    Runtime::get().reset();
}

// What the last frame ended drew stays however long no frame is drawn
// after it (the screen still shows it); once a frame is drawn without it,
// it ages from its last draw.
TEST(RasterCacheTest, WhatTheLastFrameDrewStaysUntilAFrameLeavesItOut) {
    Runtime::get().reset();
    RasterCache cache(64 * kRasterBytes, 1000);
    Owners o(2);
    draw(cache, o, 0);
    draw(cache, o, 1);
    cache.endFrame();
    Runtime::get().advance(5000);
    EXPECT_EQ(cache.stats().rasters, 2u) << "no frame drawn since";
    draw(cache, o, 1);
    cache.endFrame();
    Runtime::get().advance(250);
    EXPECT_EQ(cache.find(o.key(0), o.owner(0)), nullptr) << "left out by the frame after, and old";
    EXPECT_NE(cache.find(o.key(1), o.owner(1)), nullptr);
    Runtime::get().advance(5000);
    EXPECT_EQ(cache.stats().rasters, 1u) << "still on show";
    Runtime::get().reset();
}

// What the cache lets go of by age goes back to the system a moment later
// once it comes to a MiB, by the clock or by frames undrawn; less does not.
TEST(RasterCacheTest, AMiBOfRastersAgedOutHandsTheFreePagesBack) {
    Runtime::get().reset();
    RasterCache cache(64u << 20, 1000);
    Owners o(2);
    auto big = [](int side) {
        CachedRaster r;
        r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        r.width = r.height = side;
        return r;
    };
    const uint64_t base = freeMemoryReleases();
    auto released = [&] { return int(freeMemoryReleases() - base); };
    cache.put(o.key(0), o.owner(0), big(64), RasterUse::Transient);  // 16 KiB
    Runtime::get().advance(2000);
    EXPECT_EQ(cache.stats().rasters, 0u);
    EXPECT_EQ(released(), 0) << "too little to look for free pages";
    cache.put(o.key(1), o.owner(1), big(512), RasterUse::Transient);  // 1 MiB
    Runtime::get().advance(1000);
    EXPECT_EQ(cache.stats().rasters, 0u);
    EXPECT_EQ(released(), 0) << "a moment later";
    Runtime::get().advance(250);
    EXPECT_EQ(released(), 1);
    // A MiB of transient rasters left undrawn for kIdleFrames frames ended.
    cache.put(o.key(0), o.owner(0), big(512), RasterUse::Transient);
    for (uint64_t f = 0; f <= RasterCache::kIdleFrames + 1; ++f) cache.endFrame();
    EXPECT_EQ(cache.stats().rasters, 0u);
    Runtime::get().advance(250);
    EXPECT_EQ(released(), 2);
    // A MiB retired by its owner as gone out of use (a kept run no frame
    // reads any more); a key with nothing kept retires nothing.
    cache.put(o.key(1), o.owner(1), big(512), RasterUse::Transient);
    cache.retire(o.key(0));
    EXPECT_EQ(cache.stats().rasters, 1u);
    cache.retire(o.key(1));
    EXPECT_EQ(cache.stats().rasters, 0u);
    EXPECT_EQ(cache.stats().bytes, 0u);
    EXPECT_EQ(released(), 2) << "a moment later";
    Runtime::get().advance(250);
    EXPECT_EQ(released(), 3);
    Runtime::get().reset();
}

// Letting go of what a scene left behind: every raster whose owner is not
// kept goes at once, in both lists, with dead owners' among them; what is
// kept stays and is still served; the bytes let go of are answered, and
// nothing ages out later for rasters that are gone.
TEST(RasterCacheTest, DropUnlessLetsGoAtOnceOfEveryRasterWhoseOwnerIsNotKept) {
    Runtime::get().reset();
    RasterCache cache(64 * kRasterBytes, 1000);
    Owners o(6);
    const RasterUse uses[] = {RasterUse::Transient,       RasterUse::WhileOwnerLives, RasterUse::Transient,
                              RasterUse::WhileOwnerLives, RasterUse::Transient,       RasterUse::WhileOwnerLives};
    for (int i = 0; i < 6; ++i) draw(cache, o, i, uses[i]);
    cache.endFrame();  // all of them on show: none would age
    std::weak_ptr<const void> dead = o.owner(5);
    const RasterKey deadKey = o.key(5);
    o.objects[5].reset();
    std::vector<const void*> asked;
    std::vector<RasterUse> askedUses;
    const size_t freed = cache.dropUnless([&](const void* owner, RasterUse use) {
        asked.push_back(owner);
        askedUses.push_back(use);
        return owner == o.objects[0].get() || owner == o.objects[3].get();
    });
    EXPECT_EQ(freed, 4 * kRasterBytes) << "1, 2 and 4 not kept, 5 dead";
    EXPECT_EQ(asked.size(), 5u) << "a dead owner is not asked about";
    for (size_t k = 0; k < asked.size(); ++k) {
        for (int i = 0; i < 5; ++i) {
            if (asked[k] == o.objects[size_t(i)].get()) {
                EXPECT_EQ(askedUses[k], uses[i]) << "asked with how raster " << i << " is kept";
            }
        }
    }
    EXPECT_EQ(cache.stats().rasters, 2u);
    EXPECT_EQ(cache.stats().bytes, 2 * kRasterBytes);
    EXPECT_TRUE(dead.expired());
    EXPECT_EQ(cache.find(deadKey, dead), nullptr);
    for (int i : {1, 2, 4}) EXPECT_EQ(cache.find(o.key(i), o.owner(i)), nullptr) << i;
    for (int i : {0, 3}) EXPECT_NE(cache.find(o.key(i), o.owner(i)), nullptr) << i;
    EXPECT_EQ(cache.dropUnless([](const void*, RasterUse) { return true; }), 0u) << "nothing more to let go of";
    cache.endFrame();  // a frame without them: the two kept ones age from here
    Runtime::get().advance(1000 * RasterCache::kKeptAgeFactor);
    EXPECT_EQ(cache.stats().rasters, 0u);
    Runtime::get().reset();
}

// The raster cache's accounting and policy, without a renderer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

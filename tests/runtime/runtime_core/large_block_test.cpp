#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "rt/core/LargeBlock.h"
#include "rt/platform/StatsOverlay.h"

using namespace rt;

namespace {

constexpr size_t kMiB = size_t(1) << 20;

bool allZero(const LargeBlock& b) {
    const auto* p = static_cast<const unsigned char*>(b.data());
    for (size_t i = 0; i < b.size(); i += 4093)
        if (p[i]) return false;
    return p[b.size() - 1] == 0;
}

TEST(LargeBlock, LargeBlocksLieOnTheirOwnOnA2MiBBoundarySmallOnesOnTheHeapAllZeroed) {
    // The frame's size (1280x720) and a scene's picture at the screen's scale.
    for (size_t bytes : {size_t(1280) * 720 * 4, size_t(3150) * 720 * 4}) {
        LargeBlock b(bytes);
        ASSERT_NE(b.data(), nullptr);
        EXPECT_EQ(b.size(), bytes);
        EXPECT_TRUE(allZero(b));
#if defined(__linux__)
        EXPECT_TRUE(b.ownMapping()) << bytes;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b.data()) % LargeBlock::kLargePage, 0u) << bytes;
#endif
        std::memset(b.data(), 0xab, bytes);  // every byte is ours to write
    }
    LargeBlock small(64 * 1024);
    EXPECT_FALSE(small.ownMapping());
    EXPECT_TRUE(allZero(small));
    // Asked for a mapping only: a block too small for one is left empty
    // for the caller's own heap.
    LargeBlock notMapped(64 * 1024, false);
    EXPECT_EQ(notMapped.data(), nullptr);
    EXPECT_EQ(notMapped.size(), 0u);
    LargeBlock none(0);
    EXPECT_EQ(none.data(), nullptr);
}

TEST(LargeBlock, AMovedBlockIsOwnedOnceAndItsPagesGoBackWhenItGoes) {
    const size_t before = residentMemoryBytes();
    {
        LargeBlock a(24 * kMiB);
        std::memset(a.data(), 1, a.size());
        void* at = a.data();
        LargeBlock b(std::move(a));
        EXPECT_EQ(a.data(), nullptr);
        EXPECT_EQ(b.data(), at);
        LargeBlock c;
        c = std::move(b);
        EXPECT_EQ(c.data(), at);
        EXPECT_EQ(c.size(), 24 * kMiB);
        if (before) {
            EXPECT_GT(residentMemoryBytes(), before + 16 * kMiB);
        }
    }
    // Resident once, handed back once: the 24 MiB written are gone again.
    if (before) {
        EXPECT_LT(residentMemoryBytes(), before + 8 * kMiB);
    }
}

}  // namespace

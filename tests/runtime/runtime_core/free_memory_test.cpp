#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "rt/core/FreeMemory.h"
#include "rt/core/Runtime.h"
#include "rt/platform/StatsOverlay.h"

using namespace rt;

namespace {

constexpr size_t kMiB = size_t(1) << 20;

// 32 MiB of blocks written and freed but for the last one, which keeps the
// freed space inside the heap (free() alone gives back only a heap's top),
// as a scene left behind leaves its pictures' space below what stays.
class FreedBelowLive : public ::testing::Test {
protected:
    static constexpr size_t kBlock = 64 * 1024;  // below the size glibc gives pages of their own
    void SetUp() override {
        if (!releasesFreeMemory()) GTEST_SKIP() << "only glibc's own heaps are trimmed";
        Runtime::get().reset();
        std::vector<void*> blocks;
        for (int i = 0; i < 512; ++i) {
            blocks.push_back(std::malloc(kBlock));
            volatile char* bytes = static_cast<char*>(blocks.back());
            for (size_t at = 0; at < kBlock; at += 4096) bytes[at] = 1;  // the pages become resident
        }
        live_ = blocks.back();
        blocks.pop_back();
        for (void* b : blocks) std::free(b);
        heldMiB_ = mib();
    }
    void TearDown() override { std::free(live_); }
    static double mib() { return double(residentMemoryBytes()) / double(kMiB); }
    void* live_ = nullptr;
    double heldMiB_ = 0;
};

TEST_F(FreedBelowLive, ReleasingHandsTheFreedPagesBack) {
    releaseFreeMemory();
    EXPECT_LT(mib(), heldMiB_ - 16) << "held " << heldMiB_ << " MiB before";
}

TEST_F(FreedBelowLive, TheLatestOfRequestsInARowReleasesOnceItsDelayHasPassed) {
    const auto first = releaseFreeMemorySoon(500);
    Runtime::get().advance(300);
    const auto latest = releaseFreeMemorySoon(500);
    EXPECT_FALSE(Runtime::get().scheduled(first)) << "replaced by the latest";
    Runtime::get().advance(499);
    EXPECT_TRUE(Runtime::get().scheduled(latest));
    EXPECT_GT(mib(), heldMiB_ - 16) << "nothing released yet";
    Runtime::get().advance(1);
    EXPECT_FALSE(Runtime::get().scheduled(latest));
    EXPECT_LT(mib(), heldMiB_ - 16) << "held " << heldMiB_ << " MiB before";
}

// After a block of 8 MiB with pages of its own is freed, glibc's own rule
// takes blocks of up to 8 MiB from the heap; with the bound set, a block of
// 2 MiB still gets pages of its own and its memory goes back to the system
// the moment it is freed, though a block allocated after it stays.
TEST(PagesOfTheirOwn, ABlockPastTheBoundGoesBackWhenFreedAfterALargerOneWent) {
    if (!releasesFreeMemory()) GTEST_SKIP() << "only glibc's own allocator takes the bound";
    EXPECT_FALSE(givePagesOfTheirOwnFrom(0)) << "0 leaves the allocator's rule";
    ASSERT_TRUE(givePagesOfTheirOwnFrom(kMiB));
    auto touched = [](size_t bytes) {
        auto* block = static_cast<volatile char*>(std::malloc(bytes));
        for (size_t at = 0; at < bytes; at += 4096) block[at] = 1;  // the pages become resident
        return const_cast<char*>(block);
    };
    std::free(touched(8 * kMiB));
    char* block = touched(2 * kMiB);
    char* after = touched(4096);  // would keep the block's space inside the heap
    const double held = double(residentMemoryBytes()) / double(kMiB);
    std::free(block);
    const double now = double(residentMemoryBytes()) / double(kMiB);
    std::free(after);
    EXPECT_LT(now, held - 1.5) << "held " << held << " MiB before the block went";
}

}  // namespace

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

}  // namespace

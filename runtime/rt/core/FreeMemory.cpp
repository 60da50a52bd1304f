/*
 * Wraps glibc's heap controls, with fallbacks elsewhere that do nothing or answer false or 0. A
 * delayed release waits on a runtime timer and then calls releaseFreeMemory(), which counts the
 * run even where nothing can be trimmed.
 */
#include "rt/core/FreeMemory.h"

#include <cstdlib>  // defines __GLIBC__ under glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "rt/core/Runtime.h"

namespace rt {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeaps = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerHeaps = true;
#else
constexpr bool kSanitizerHeaps = false;
#endif
#else
constexpr bool kSanitizerHeaps = false;
#endif

uint64_t& releases() {
    static uint64_t count = 0;
    return count;
}

}  // namespace

void releaseFreeMemory() {
    ++releases();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

uint64_t freeMemoryReleases() { return releases(); }

bool givePagesOfTheirOwnFrom(size_t bytes) {
#if defined(__GLIBC__)
    // The upper bound also keeps the cast to int in range: 32 MiB is 33554432.
    if (bytes == 0 || bytes > size_t(32) << 20 || kSanitizerHeaps) return false;
    return mallopt(M_MMAP_THRESHOLD, int(bytes)) == 1;
#else
    (void)bytes;
    return false;
#endif
}

size_t heapBytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    // Blocks mapped on their own are not part of uordblks; hblkhd adds their bytes.
    return m.uordblks + m.hblkhd;
#else
    return 0;
#endif
}

bool releasesFreeMemory() {
#if defined(__GLIBC__)
    return !kSanitizerHeaps;
#else
    return false;
#endif
}

uint64_t releaseFreeMemorySoon(double delayMs) {
    static Runtime::TimerId pending = 0;  // ids are never reused, so a stale one cancels nothing
    Runtime& rt = Runtime::get();
    rt.cancel(pending);
    pending = rt.schedule(delayMs, [] { releaseFreeMemory(); });
    return pending;
}

}  // namespace rt

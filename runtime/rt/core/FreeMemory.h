#pragma once
// Memory the program has freed, handed back to the system. glibc keeps
// freed blocks in its heaps for later allocations: a scene left behind (its
// pictures, sheets and clips, the renderer's rasters of them) leaves tens of
// MiB free between blocks that stay alive, and once a large block kept in
// pages of its own is freed, glibc takes blocks up to its size from the heap
// too. So the bytes in use are the same after each lap of the game while the
// resident size grows from lap to lap. releaseFreeMemory() hands the free
// pages of every heap back (malloc_trim); elsewhere it does nothing.
#include <cstddef>
#include <cstdint>

namespace rt {

void releaseFreeMemory();
// Whether releaseFreeMemory() hands anything back: under glibc's allocator,
// not under a sanitizer's, which keeps heaps of its own.
bool releasesFreeMemory();
// releaseFreeMemory() once, `delayMs` from now on the runtime clock: a
// request while one waits replaces it. Answers the runtime timer's id.
uint64_t releaseFreeMemorySoon(double delayMs);
// Blocks of `bytes` or more get pages of their own from now on, handed
// back to the system the moment they are freed, and the bound stays where
// it is set. glibc's own rule raises its bound to the size of each such
// block freed (up to 32 MiB), so that after a large picture goes, blocks up
// to its size come from the heap and leave their space free inside it when
// they go: the resident size at a scene's building then depends on what was
// freed before. Answers whether the allocator took the bound (false
// elsewhere than under glibc's allocator, and for 0, which leaves glibc's
// rule).
bool givePagesOfTheirOwnFrom(size_t bytes);
// How many times releaseFreeMemory() has run (whether or not it could hand
// anything back), for tests of who asks for it.
uint64_t freeMemoryReleases();
// The bytes the allocator has handed out and not had back (glibc's
// mallinfo2; 0 elsewhere): against the resident size, how much of it is
// free space the allocator keeps.
size_t heapBytesInUse();

}  // namespace rt

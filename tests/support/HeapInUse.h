#pragma once
// Bytes the program's heap holds: what the allocator has handed out and not
// had back (what it took from the system says less: freed blocks are used
// again first). For figures a test records, never for timings.
#include <malloc.h>

#include <cstddef>

namespace testsupport {

inline size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

}  // namespace testsupport

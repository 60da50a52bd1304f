/*
 * Owns one zeroed block that comes either from an aligned anonymous mapping or from calloc. A
 * nonzero mapped_ marks the first kind and decides how release() gives the memory back, so data_,
 * size_ and mapped_ move together.
 */
#include "rt/core/LargeBlock.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace rt {

LargeBlock::LargeBlock(size_t bytes, bool fromTheHeapOtherwise) : size_(bytes) {
    if (bytes == 0) return;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kOwnMappingBytes) {
        const size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        // A page more than asked for, so that a 2 MiB boundary lies inside;
        // what lies before and after it goes back at once.
        void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw != MAP_FAILED) {
            auto* base = static_cast<unsigned char*>(raw);
            // For 3 MiB asked, size is 4 MiB and 6 MiB are mapped. With base at 5 MiB, lead is 1
            // MiB: the block starts at 6 MiB, and 1 MiB is unmapped at each end.
            const size_t lead = (kLargePage - reinterpret_cast<uintptr_t>(base) % kLargePage) % kLargePage;
            if (lead) munmap(base, lead);
            if (kLargePage - lead) munmap(base + lead + size, kLargePage - lead);
            data_ = base + lead;
            // munmap needs this rounded length; size_ keeps the bytes asked for.
            mapped_ = size;
            madvise(data_, size, MADV_HUGEPAGE);  // a request: without it, the usual pages
            return;                               // fresh pages read as zeros
        }
    }
#endif
    if (!fromTheHeapOtherwise) {
        // The caller sees a null data() with size() 0 and no exception.
        size_ = 0;
        return;
    }
    data_ = std::calloc(1, bytes);
    if (!data_) throw std::bad_alloc();
}

LargeBlock::~LargeBlock() { release(); }

LargeBlock::LargeBlock(LargeBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

LargeBlock& LargeBlock::operator=(LargeBlock&& other) noexcept {
    // Without this check a self-move would release the block it is meant to keep.
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void LargeBlock::release() {
    if (!data_) return;
#if defined(__linux__)
    if (mapped_) munmap(data_, mapped_);
#endif
    if (!mapped_) std::free(data_);
    data_ = nullptr;
    size_ = mapped_ = 0;
}

}  // namespace rt

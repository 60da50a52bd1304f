#pragma once
// A large block of pixels (the frame the screen draws into, a scene's
// picture scaled to the screen, a kept run of the whole frame), mapped on its
// own on a boundary of 2 MiB and asked for in pages of 2 MiB where the
// system gives them on request (`madvise`): a walk over its rows then misses
// the translation buffer once per 2 MiB instead of once per 4 KiB, which
// counts when the rows are cold (every frame of a scrolling scene copies the
// frame's 3.7 MB out of a picture larger than the frame). Its pages go back
// to the system the moment it goes. Smaller blocks, and blocks elsewhere
// than on Linux or when the system maps none, come from the heap, unless
// the caller has a heap of its own to fall back on (then the block is
// empty). Always zeroed.
#include <cstddef>

namespace rt {

class LargeBlock {
public:
    // From this size on a block gets a mapping of its own.
    static constexpr size_t kOwnMappingBytes = size_t(3) << 20;
    static constexpr size_t kLargePage = size_t(2) << 20;

    LargeBlock() = default;
    explicit LargeBlock(size_t bytes, bool fromTheHeapOtherwise = true);
    ~LargeBlock();
    LargeBlock(LargeBlock&& other) noexcept;
    LargeBlock& operator=(LargeBlock&& other) noexcept;
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;

    void* data() const { return data_; }
    size_t size() const { return size_; }
    // Whether the block lies in a mapping of its own (on a 2 MiB boundary).
    bool ownMapping() const { return mapped_ != 0; }

private:
    void release();
    void* data_ = nullptr;
    size_t size_ = 0;
    size_t mapped_ = 0;  // the mapping's length, 0 for a block from the heap
};

}  // namespace rt

#pragma once
// What changed between two frames drawn into the same pixels, found from
// the drawing itself: each frame notes every operation it puts on the
// target (the device pixels it may touch and a key of everything that
// decides what it puts there: what is drawn, its placement, alpha, clip).
// The operations of two frames are matched in order; those without an equal
// partner (same key, same pixels) mark their pixels, in the frame before and
// in this one, as changed. A pixel no unmatched operation touches saw the
// same operations in the same order in both frames, so it holds the same
// value: only the marked pixels need presenting.
#include <cstdint>
#include <vector>

#include "rt/render/Renderer.h"

namespace rt {

class FrameDamage {
public:
    static constexpr int kTile = 32;  // changed areas are reported in tiles of this size

    // Starts noting the operations of a frame.
    void begin() { ops_.clear(); }
    // One operation over the device pixels [x, x + w) x [y, y + h) (already
    // cut to what it may touch), drawing `what`.
    void add(int x, int y, int w, int h, uint64_t what) {
        if (w > 0 && h > 0) ops_.push_back({x, y, w, h, what});
    }
    // Ends the frame of width x height: the areas where it may differ from
    // the frame noted before it, in whole tiles cut to the frame (the whole
    // frame when there was none, it had another size, or most of it
    // changed). The frame becomes the one the next is compared with.
    void finish(int width, int height, std::vector<DamageRect>& changed);
    // The next frame is compared with nothing (the pixels were changed by
    // someone else).
    void forget() { havePrevious_ = false; }

private:
    struct Op {
        int x, y, w, h;
        uint64_t what;
        bool operator==(const Op&) const = default;
    };
    void mark(const Op& op);
    std::vector<Op> ops_, previous_;
    bool havePrevious_ = false;
    int width_ = 0, height_ = 0;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<uint8_t> tiles_;
};

}  // namespace rt

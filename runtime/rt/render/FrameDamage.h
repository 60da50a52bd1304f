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
//
// The operations can be noted before anything is drawn; the frame is then
// drawn only where it changed. An operation whose pixels would differ if a
// clip cut it (a path filled through cairo, content drawn through a mask)
// is noted as drawn whole: when it meets the changed area, the whole of it
// becomes part of that area, so that it is never drawn cut.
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
    // cut to what it may touch), drawing `what`; `whole` when it must be
    // drawn whole or not at all.
    void add(int x, int y, int w, int h, uint64_t what, bool whole = false) {
        if (w > 0 && h > 0) ops_.push_back({x, y, w, h, what, whole});
    }
    // A hash of the operations noted so far in this frame that meet the
    // rectangle: what its pixels hold, as far as this frame drew them.
    uint64_t drawnOver(int x, int y, int w, int h) const;
    // Ends the frame of width x height: the areas where it may differ from
    // the frame noted before it, in whole tiles cut to the frame (the whole
    // frame when there was none, it had another size, or most of it
    // changed). The frame becomes the one the next is compared with.
    void finish(int width, int height, std::vector<DamageRect>& changed);
    // The next frame is compared with nothing (the pixels were changed by
    // someone else).
    void forget() { havePrevious_ = false; }

    // After finish: whether only a part of the frame changed (then `meets`
    // and `holds` tell of a rectangle), and the changed rectangles.
    bool limited() const { return limited_; }
    bool meets(int x, int y, int w, int h) const;
    bool holds(int x, int y, int w, int h) const;
    const std::vector<DamageRect>& changed() const { return changed_; }

private:
    struct Op {
        int x, y, w, h;
        uint64_t what;
        bool whole;
        bool operator==(const Op& o) const { return x == o.x && y == o.y && w == o.w && h == o.h && what == o.what; }
    };
    void mark(const Op& op);
    // The tiles of the frame an operation's pixels fall in (false when none).
    bool tilesOf(int x, int y, int w, int h, int& tx0, int& ty0, int& tx1, int& ty1) const;
    std::vector<Op> ops_, previous_;
    bool havePrevious_ = false;
    int width_ = 0, height_ = 0;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<uint8_t> tiles_, runs_;
    bool limited_ = false;
    std::vector<DamageRect> changed_;
};

}  // namespace rt

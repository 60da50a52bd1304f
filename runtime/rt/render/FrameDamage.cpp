/*
 * Compares the drawing operations of two successive frames and turns the differences into a grid
 * of changed tiles and a short list of rectangles. finish() matches the new list against the
 * previous one, marks the tiles under unmatched operations, widens the area for operations that
 * must be drawn whole, then swaps the lists so this frame becomes the next baseline. Afterwards
 * meets() and holds() answer from the tile grid while limited_ is set; with it off, the whole
 * frame counts as changed.
 */
#include "rt/render/FrameDamage.h"

#include <algorithm>

namespace rt {

namespace {
// How far ahead the matching looks for the partner of an operation that
// came or went (a label shown or hidden shifts the ones after it).
constexpr size_t kLookAhead = 8;
}  // namespace

// Clips to the frame and gives inclusive tile indices; false means nothing of the rectangle lies
// inside. The -1 keeps an edge that ends exactly on a tile boundary from claiming the next tile.
bool FrameDamage::tilesOf(int x, int y, int w, int h, int& tx0, int& ty0, int& tx1, int& ty1) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return false;
    tx0 = x0 / kTile;
    ty0 = y0 / kTile;
    tx1 = (x1 - 1) / kTile;
    ty1 = (y1 - 1) / kTile;
    return true;
}

void FrameDamage::mark(const Op& op) {
    int tx0, ty0, tx1, ty1;
    if (!tilesOf(op.x, op.y, op.w, op.h, tx0, ty0, tx1, ty1)) return;
    for (int ty = ty0; ty <= ty1; ++ty) std::fill_n(tiles_.begin() + ty * tilesX_ + tx0, tx1 - tx0 + 1, uint8_t(1));
}

bool FrameDamage::meets(int x, int y, int w, int h) const {
    if (!limited_) return w > 0 && h > 0;
    int tx0, ty0, tx1, ty1;
    if (!tilesOf(x, y, w, h, tx0, ty0, tx1, ty1)) return false;
    for (int ty = ty0; ty <= ty1; ++ty) {
        const uint8_t* row = &tiles_[size_t(ty) * size_t(tilesX_)];
        if (std::any_of(row + tx0, row + tx1 + 1, [](uint8_t t) { return t != 0; })) return true;
    }
    return false;
}

// True if each tile under the visible part is marked; a rectangle outside the frame has none to
// miss, so it counts as held.
bool FrameDamage::holds(int x, int y, int w, int h) const {
    if (!limited_) return true;
    int tx0, ty0, tx1, ty1;
    if (!tilesOf(x, y, w, h, tx0, ty0, tx1, ty1)) return true;
    for (int ty = ty0; ty <= ty1; ++ty) {
        const uint8_t* row = &tiles_[size_t(ty) * size_t(tilesX_)];
        if (!std::all_of(row + tx0, row + tx1 + 1, [](uint8_t t) { return t != 0; })) return false;
    }
    return true;
}

// The hash depends on order, so the same operations stacked differently give another value.
// Rectangles that merely share an edge don't overlap. It reads ops_, which finish() swaps away.
uint64_t FrameDamage::drawnOver(int x, int y, int w, int h) const {
    uint64_t hash = 0x6a09e667f3bcc909ull;
    for (const Op& op : ops_) {
        if (op.x >= x + w || op.x + op.w <= x || op.y >= y + h || op.y + op.h <= y) continue;
        for (uint64_t v : {uint64_t(uint32_t(op.x)) << 32 | uint32_t(op.y),
                           uint64_t(uint32_t(op.w)) << 32 | uint32_t(op.h), op.what})
            hash = (hash ^ v) * 0x9e3779b97f4a7c15ull + (hash >> 29);
    }
    return hash;
}

void FrameDamage::finish(int width, int height, std::vector<DamageRect>& changed) {
    changed.clear();
    // Without a baseline of the same size the lists can't be compared, so the whole frame is
    // reported and the grid is left unused.
    const bool all = !havePrevious_ || width != width_ || height != height_;
    width_ = width;
    height_ = height;
    havePrevious_ = true;
    limited_ = false;
    if (all) {
        changed.push_back({0, 0, width, height});
        changed_ = changed;
        previous_.swap(ops_);
        return;
    }
    tilesX_ = (width + kTile - 1) / kTile;
    tilesY_ = (height + kTile - 1) / kTile;
    tiles_.assign(size_t(tilesX_) * size_t(tilesY_), 0);

    // Match in order; an operation without a partner within the look-ahead
    // is marked, on whichever side it stands.
    size_t i = 0, j = 0;
    const size_t n = previous_.size(), m = ops_.size();
    while (i < n && j < m) {
        if (previous_[i] == ops_[j]) {
            ++i;
            ++j;
            continue;
        }
        size_t skip = 0;
        bool fromNew = false;
        // The nearest partner wins, the new list being tried first at equal distance. Previous A B
        // C against new A X B C: at B versus X, k = 1 finds B in the new list, so only X is
        // marked.
        for (size_t k = 1; k <= kLookAhead && !skip; ++k) {
            if (j + k < m && previous_[i] == ops_[j + k]) {
                skip = k;
                fromNew = true;
            } else if (i + k < n && previous_[i + k] == ops_[j]) {
                skip = k;
            }
        }
        if (!skip) {
            // Neither has a partner: both the old place and the new one need repainting.
            mark(previous_[i++]);
            mark(ops_[j++]);
        } else if (fromNew) {
            for (size_t k = 0; k < skip; ++k) mark(ops_[j++]);
        } else {
            for (size_t k = 0; k < skip; ++k) mark(previous_[i++]);
        }
    }
    for (; i < n; ++i) mark(previous_[i]);
    for (; j < m; ++j) mark(ops_[j]);
    // An operation drawn whole that meets the changed area is changed all
    // over (it is drawn again, and a cut would change its pixels); that may
    // reach others.
    limited_ = true;
    // limited_ must already be set, or holds() would be true for everything and nothing would
    // grow. Each pass that repeats has marked at least one new tile, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Op& op : ops_)
            if (op.whole && meets(op.x, op.y, op.w, op.h) && !holds(op.x, op.y, op.w, op.h)) {
                mark(op);
                grew = true;
            }
    }
    previous_.swap(ops_);

    // Runs of marked tiles per row of tiles, grown downwards while the rows
    // below have the same run.
    size_t marked = size_t(std::count(tiles_.begin(), tiles_.end(), uint8_t(1)));
    if (marked == 0) {
        changed_.clear();
        return;
    }
    // Above three quarters the whole frame is taken: of 100 tiles, 76 do it, 75 don't.
    if (marked * 4 > tiles_.size() * 3) {
        limited_ = false;
        changed.push_back({0, 0, width, height});
        changed_ = changed;
        return;
    }
    // Runs are erased as they are emitted, so this works on a copy; meets() and holds() still need
    // tiles_.
    std::vector<uint8_t>& left = runs_;
    left = tiles_;
    for (int ty = 0; ty < tilesY_; ++ty) {
        uint8_t* row = &left[size_t(ty) * size_t(tilesX_)];
        for (int tx = 0; tx < tilesX_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tilesX_ && row[end]) ++end;
            int below = ty + 1;
            for (; below < tilesY_; ++below) {
                uint8_t* next = &left[size_t(below) * size_t(tilesX_)];
                // A row below joins only if its run has exactly the same ends. Tiles 2-4 in two
                // rows above tiles 2-5 give two rectangles.
                if (!std::all_of(next + tx, next + end, [](uint8_t t) { return t == 1; }) || (tx > 0 && next[tx - 1]) ||
                    (end < tilesX_ && next[end]))
                    break;
                std::fill(next + tx, next + end, uint8_t(0));
            }
            const int x = tx * kTile, y = ty * kTile;
            // The last column and row of tiles may reach past the frame, hence the clamp.
            changed.push_back({x, y, std::min(width, end * kTile) - x, std::min(height, below * kTile) - y});
            tx = end;
        }
    }
    changed_ = changed;
}

}  // namespace rt

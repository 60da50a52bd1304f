#include "rt/render/FrameDamage.h"

#include <algorithm>

namespace rt {

namespace {
// How far ahead the matching looks for the partner of an operation that
// came or went (a label shown or hidden shifts the ones after it).
constexpr size_t kLookAhead = 8;
}  // namespace

void FrameDamage::mark(const Op& op) {
    const int x0 = std::max(0, op.x), y0 = std::max(0, op.y);
    const int x1 = std::min(width_, op.x + op.w), y1 = std::min(height_, op.y + op.h);
    if (x1 <= x0 || y1 <= y0) return;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
        std::fill_n(tiles_.begin() + ty * tilesX_ + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1, uint8_t(1));
}

void FrameDamage::finish(int width, int height, std::vector<DamageRect>& changed) {
    changed.clear();
    const bool all = !havePrevious_ || width != width_ || height != height_;
    width_ = width;
    height_ = height;
    havePrevious_ = true;
    if (all) {
        changed.push_back({0, 0, width, height});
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
        for (size_t k = 1; k <= kLookAhead && !skip; ++k) {
            if (j + k < m && previous_[i] == ops_[j + k]) {
                skip = k;
                fromNew = true;
            } else if (i + k < n && previous_[i + k] == ops_[j]) {
                skip = k;
            }
        }
        if (!skip) {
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
    previous_.swap(ops_);

    // Runs of marked tiles per row of tiles, grown downwards while the rows
    // below have the same run.
    size_t marked = size_t(std::count(tiles_.begin(), tiles_.end(), uint8_t(1)));
    if (marked == 0) return;
    if (marked * 4 > tiles_.size() * 3) {
        changed.push_back({0, 0, width, height});
        return;
    }
    for (int ty = 0; ty < tilesY_; ++ty) {
        uint8_t* row = &tiles_[size_t(ty) * size_t(tilesX_)];
        for (int tx = 0; tx < tilesX_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tilesX_ && row[end]) ++end;
            int below = ty + 1;
            for (; below < tilesY_; ++below) {
                uint8_t* next = &tiles_[size_t(below) * size_t(tilesX_)];
                if (!std::all_of(next + tx, next + end, [](uint8_t t) { return t == 1; }) || (tx > 0 && next[tx - 1]) ||
                    (end < tilesX_ && next[end]))
                    break;
                std::fill(next + tx, next + end, uint8_t(0));
            }
            const int x = tx * kTile, y = ty * kTile;
            changed.push_back({x, y, std::min(width, end * kTile) - x, std::min(height, below * kTile) - y});
            tx = end;
        }
    }
}

}  // namespace rt

/*
 * Keeps one free flag per cell and allows a step by its target cell alone. Region labels are made
 * lazily: changing a flag only marks them stale, and the next region query on a free cell floods
 * the whole grid again.
 */
#include "tool/map/GridTileModel.h"

#include <algorithm>

GridTileModel::GridTileModel(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), free_(size_t(width_) * size_t(height_), 1) {}

GridTileModel GridTileModel::fromRows(const std::vector<std::string>& rows, int width, int height) {
    GridTileModel model(width, height);
    for (int y = 0; y < std::min(int(rows.size()), model.height_); ++y)
        for (int x = 0; x < std::min(int(rows[size_t(y)].size()), model.width_); ++x)
            if (rows[size_t(y)][size_t(x)] == '#') model.setFree(x, y, false);
    return model;
}

void GridTileModel::setFree(int x, int y, bool free) {
    // Setting the value a cell already has returns early, so the labels stay valid and no new
    // flood is needed.
    if (!inside(x, y) || bool(free_[cell(x, y)]) == free) return;
    free_[cell(x, y)] = free ? 1 : 0;
    labelled_ = false;
}

int GridTileModel::isBlock(int, int, int toX, int toY) const { return isFree(toX, toY) ? 1 : 0; }

int GridTileModel::region(int x, int y) const {
    if (!isFree(x, y)) return 0;
    if (!labelled_) label();
    return regions_[cell(x, y)];
}

void GridTileModel::label() const {
    regions_.assign(free_.size(), 0);
    std::vector<int32_t> queue;
    queue.reserve(free_.size());
    int32_t next = 0;
    for (size_t seed = 0; seed < free_.size(); ++seed) {
        if (!free_[seed] || regions_[seed]) continue;
        regions_[seed] = ++next;
        queue.assign(1, int32_t(seed));
        for (size_t head = 0; head < queue.size(); ++head) {
            const int c = queue[head], x = c % width_, y = c / width_;
            auto reach = [&](bool ok, int n) {
                // A cell is labelled when it is queued, not when it is taken, so it enters the
                // queue only once.
                if (ok && free_[size_t(n)] && !regions_[size_t(n)]) {
                    regions_[size_t(n)] = next;
                    queue.push_back(n);
                }
            };
            // The x checks stop a step from wrapping into the next row: at width 5, cell 4 is (4,
            // 0) and c + 1 would be (0, 1).
            reach(x + 1 < width_, c + 1);
            reach(y + 1 < height_, c + width_);
            reach(x > 0, c - 1);
            reach(y > 0, c - width_);
        }
    }
    labelled_ = true;
}

#pragma once
// A walk mask of width x height cells as a tile model: a step is allowed
// when its target cell lies inside and is free. The free cells' connected
// regions (through straight steps; a diagonal is only taken beside two
// allowed straight steps, so it never joins two regions) are labelled once
// after the mask changes, so that a search for a cell of another region
// fails at once instead of flooding its own. AStar also reads the mask
// directly instead of asking isBlock step by step.
#include <cstdint>
#include <string>
#include <vector>

#include "tool/map/IMapTileModel.h"

class GridTileModel : public IMapTileModel {
public:
    // Every cell free.
    GridTileModel(int width, int height);
    // Rows of '.' (free) and '#' (blocked); short rows and missing rows are free.
    static GridTileModel fromRows(const std::vector<std::string>& rows, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool isFree(int x, int y) const { return inside(x, y) && free_[cell(x, y)]; }
    void setFree(int x, int y, bool free);

    int isBlock(int fromX, int fromY, int toX, int toY) const override;

    // The region of a free cell (1, 2, ...; cells that reach each other
    // share it), 0 for a blocked cell or one outside.
    int region(int x, int y) const;

    // For the search: row-major free flags (1 free, 0 blocked).
    const uint8_t* cells() const { return free_.data(); }

private:
    size_t cell(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    void label() const;

    int width_, height_;
    std::vector<uint8_t> free_;
    mutable std::vector<int32_t> regions_;  // per cell, made again after a change
    mutable bool labelled_ = false;
};

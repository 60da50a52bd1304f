#pragma once
// A picture of equal tiles. Users cut tile (column, row) themselves as the
// rectangle at (column * tileWidth, row * tileHeight), tileWidth x
// tileHeight. Making one without a picture throws std::invalid_argument
// ("位图数据不能为NULL").
#include <memory>

#include "rt/display/BitmapData.h"

class TileSheet {
public:
    // Fractional sizes are cut toward zero; a size below 1 counts as 1.
    TileSheet(std::shared_ptr<rt::BitmapData> source, double tileWidth, double tileHeight);

    const std::shared_ptr<rt::BitmapData>& source() const { return source_; }
    int tileWidth() const { return tileWidth_; }
    int tileHeight() const { return tileHeight_; }
    int tilesPerRow() const { return tilesPerRow_; }

private:
    std::shared_ptr<rt::BitmapData> source_;
    int tileWidth_, tileHeight_, tilesPerRow_;
};

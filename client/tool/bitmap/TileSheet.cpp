/*
 * Checks the tile picture and works out how many whole tiles fit across it.
 */
#include "tool/bitmap/TileSheet.h"

#include <algorithm>
#include <stdexcept>

TileSheet::TileSheet(std::shared_ptr<rt::BitmapData> source, double tileWidth, double tileHeight)
    : source_(std::move(source)),
      tileWidth_(std::max(1, int(tileWidth))),
      tileHeight_(std::max(1, int(tileHeight))),
      tilesPerRow_(0) {
    if (!source_) throw std::invalid_argument("位图数据不能为NULL");
    // The minimum tile width of 1 rules out a division by zero; 100 over 32 gives 3.
    tilesPerRow_ = source_->width() / tileWidth_;
}

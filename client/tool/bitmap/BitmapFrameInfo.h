#pragma once
// One frame of a bitmap frame animation: its picture, the registration
// point inside it (the animation draws the picture with its top-left corner
// at (-offsetX, -offsetY)) and its label.
#include <memory>
#include <optional>
#include <string>

#include "rt/display/BitmapData.h"

struct BitmapFrameInfo {
    std::shared_ptr<rt::BitmapData> bitmapData;
    double offsetX = 0;
    double offsetY = 0;
    std::optional<std::string> label;
};

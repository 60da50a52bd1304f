#pragma once
// PNG files of rendered frames and bitmaps (through cairo).
#include <memory>
#include <string>

#include "rt/render/Renderer.h"

namespace rt {

class BitmapData;

// Returns false (with a diagnostic line) when the file cannot be written.
bool writePng(const std::string& path, const RenderTarget& pixels);
bool writePng(const std::string& path, BitmapData& bitmap);
// Null (with a diagnostic line) when the file cannot be read.
std::shared_ptr<BitmapData> readPng(const std::string& path);

}  // namespace rt

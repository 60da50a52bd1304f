/*
 * Keeps the frame buffer that the renderer draws the stage into, either a block of its own or
 * outside pixels of the same size. Whatever switches or replaces the buffer also makes the
 * renderer forget its last frame, because damage reckoned against the old pixels would leave stale
 * areas in the new ones.
 */
#include "rt/platform/Screen.h"

#include <algorithm>
#include <cstdio>

#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "rt/platform/StatsOverlay.h"
#include "rt/render/Png.h"

namespace rt {

Screen::Screen(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    clearOwn();
    renderer_ = createCairoRenderer();
    renderer_->installDrawHook();
}

void Screen::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    clearOwn();
    outside_ = {};
    renderer_->forgetFrame();
}

void Screen::clearOwn() {
    const size_t n = size_t(width_) * size_t(height_);
    pixels_ = LargeBlock(n * 4);
    std::fill_n(static_cast<uint32_t*>(pixels_.data()), n, background_);
}

void Screen::drawInto(const RenderTarget& pixels) {
    outside_ = pixels.pixels && pixels.width == width_ && pixels.height == height_ ? pixels : RenderTarget{};
    renderer_->forgetFrame();
}

void Screen::drawIntoOwn() {
    outside_ = {};
    renderer_->forgetFrame();
}

void Screen::render(const DisplayObject& root) {
    // Fills changed_ for the presenter. A frame that drew nothing leaves FrameStats alone, so the
    // counters of the last drawn frame stay.
    renderer_->renderUpdate(root, target(), changed_, background_);
    if (!renderer_->stats().unchanged) FrameStats::get().rendered(renderer_->stats());
}

bool Screen::save(const std::string& path) {
    if (!writePng(path, target())) return false;
    trace("screen: frame written to", path);
    return true;
}

bool parseScreenSize(const std::string& s, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion catches trailing text: "1280x720" gives 3, "1280x720p" gives 4 and is
    // refused. A refusal leaves width and height untouched.
    if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace rt

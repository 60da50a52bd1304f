#pragma once
// The emulated phone screen: a frame buffer of the screen's size that the
// renderer draws the stage into, for a window to show or for a PNG file.
#include <memory>
#include <string>
#include <vector>

#include "rt/render/Renderer.h"

namespace rt {

class DisplayObject;

class Screen {
public:
    Screen(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    // Draws the tree over the background colour (0xRRGGBB, opaque).
    void render(const DisplayObject& root);
    RenderTarget target() { return {pixels_.data(), width_, height_, width_ * 4}; }
    const uint32_t* pixels() const { return pixels_.data(); }
    bool save(const std::string& pngPath);
    Renderer& renderer() { return *renderer_; }
    void setBackground(uint32_t rgb) { background_ = 0xff000000u | rgb; }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::unique_ptr<Renderer> renderer_;
    uint32_t background_ = 0xff000000u;
};

// "1280x720" -> 1280, 720. False for anything else (sizes 16..8192).
bool parseScreenSize(const std::string& s, int& width, int& height);

// What a run does: frames to run (0: until the application exits), the
// PNG written at the end, and whether a headless run keeps real time.
struct RunOptions {
    long long frames = 0;
    std::string screenshot;
    bool realtime = false;
};

}  // namespace rt

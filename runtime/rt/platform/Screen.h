#pragma once
// The emulated phone screen: a frame buffer of the screen's size that the
// renderer draws the stage into, for a window to show or for a PNG file.
#include <memory>
#include <string>
#include <vector>

#include "rt/core/LargeBlock.h"
#include "rt/render/Renderer.h"

namespace rt {

class DisplayObject;

class Screen {
public:
    Screen(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    // Draws the tree over the background colour (0xRRGGBB, opaque): only
    // when something can have changed since the last frame, and telling
    // which areas did (changed(): empty when nothing was drawn).
    void render(const DisplayObject& root);
    const std::vector<DamageRect>& changed() const { return changed_; }
    // The pixels the frames are drawn into: the screen's own, or those
    // given to drawInto.
    RenderTarget target() const { return outside_.pixels ? outside_ : own(); }
    const uint32_t* pixels() const { return target().pixels; }
    // Frames go straight into outside pixels of the screen's size (a
    // window's surface, so that nothing needs copying to show them) until
    // drawIntoOwn(); they are drawn whole the first time.
    void drawInto(const RenderTarget& pixels);
    void drawIntoOwn();
    // The next frame is drawn whole (its pixels were changed or lost).
    void redrawAll() { renderer_->forgetFrame(); }
    bool save(const std::string& pngPath);
    Renderer& renderer() { return *renderer_; }
    void setBackground(uint32_t rgb) { background_ = 0xff000000u | rgb; }

private:
    RenderTarget own() const { return {static_cast<uint32_t*>(pixels_.data()), width_, height_, width_ * 4}; }
    void clearOwn();
    int width_, height_;
    // The frame the screen owns, in a block of its own (pages of 2 MiB):
    // every frame of a scene that scrolls writes all of it.
    LargeBlock pixels_;
    RenderTarget outside_;
    std::unique_ptr<Renderer> renderer_;
    uint32_t background_ = 0xff000000u;
    std::vector<DamageRect> changed_;
};

// "1280x720" -> 1280, 720. False for anything else (sizes 16..8192).
bool parseScreenSize(const std::string& s, int& width, int& height);

// What a run does: frames to run (0: until the application exits), the
// PNG written at the end, whether a headless run keeps real time, and
// whether it draws every frame as a window would (otherwise it draws only
// for screenshots).
struct RunOptions {
    long long frames = 0;
    std::string screenshot;
    bool realtime = false;
    bool drawFrames = false;
};

}  // namespace rt

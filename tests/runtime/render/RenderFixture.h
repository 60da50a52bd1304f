/*
 * Each render() call overwrites one shared pixel buffer and its size, and at() and save() then
 * read that last frame, so a render must come first. The renderer lives as long as the fixture,
 * which lets a test draw repeatedly and check what its caches reuse.
 */
#pragma once
// Renders small trees into an off-screen frame and reads pixels back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { rt::Runtime::get().reset(); }

    void render(const rt::DisplayObject& root, int w, int h, uint32_t bg = 0xffffffff) {
        w_ = w;
        h_ = h;
        px_.assign(size_t(w) * h, 0);
        renderer_->render(root, rt::RenderTarget{px_.data(), w, h, w * 4}, bg);
    }
    // Needs 0 <= x < w_ and 0 <= y < h_; in a frame 40 wide, (3, 2) reads px_[83]. Tests that hand
    // px_ to the renderer themselves must set w_ and h_ too.
    Rgba at(int x, int y) const {
        uint32_t p = rt::BitmapData::unpremultiply(px_[size_t(y) * w_ + x]);
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff), int(p >> 24)};
    }
    // Writes the last frame for a look by eye (GAME_BINARY_DIR/render-*.png).
    void save(const char* name) {
        rt::writePng(std::string(GAME_BINARY_DIR) + "/render-" + name + ".png",
                     rt::RenderTarget{px_.data(), w_, h_, w_ * 4});
    }
    // The tolerance holds per channel, inclusive: 128 against 126 passes, 125 does not.
    static bool close(const Rgba& a, const Rgba& b, int tol = 2) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
               std::abs(a.a - b.a) <= tol;
    }

    std::unique_ptr<rt::Renderer> renderer_ = rt::createCairoRenderer();
    std::vector<uint32_t> px_;
    int w_ = 0, h_ = 0;
};

#define EXPECT_RGBA_NEAR(actual, expected) EXPECT_PRED3(RenderFixture::close, actual, expected, 2)

#pragma once
// The stage drawn into memory by the renderer the game uses, for tests that
// check what a player can read on it: the contrast of a text field against
// what lies behind it, and whether a part lets the ground show through.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Stage.h"
#include "rt/platform/Screen.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

namespace testsupport {

struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // opaque where the stage's background shows

    // The stage over a plain background (0xRRGGBB).
    static ScreenPixels of(rt::Stage& stage, uint32_t background = 0x000000) {
        ScreenPixels out;
        out.width = int(stage.stageWidth()), out.height = int(stage.stageHeight());
        out.argb.assign(size_t(out.width) * size_t(out.height), 0);
        rt::RenderTarget target{out.argb.data(), out.width, out.height, out.width * 4};
        auto renderer = rt::createCairoRenderer();
        renderer->render(stage, target, 0xff000000u | background);
        return out;
    }

    // The stage as the screen shows it, written to a PNG file.
    static bool save(rt::Stage& stage, const std::string& pngPath) {
        rt::Screen screen(int(stage.stageWidth()), int(stage.stageHeight()));
        screen.render(stage);
        return screen.save(pngPath);
    }

    // The pixels of `r` that differ between the stage drawn over black and
    // over white: what of the ground shows through the parts there.
    static size_t seeThrough(rt::Stage& stage, const rt::Rect& r) {
        const auto black = of(stage, 0x000000).inside(r);
        const auto white = of(stage, 0xffffff).inside(r);
        size_t through = 0;
        for (size_t i = 0; i < black.size() && i < white.size(); ++i) through += black[i] != white[i];
        return through;
    }

    // The relative luminance of an RGB colour (0 black to 1 white).
    static double luminance(uint32_t rgb) {
        auto channel = [](uint32_t c) {
            const double v = double(c & 0xff) / 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
    }
    // The contrast ratio of two luminances, 1 (none) to 21.
    static double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

    // The pixels of a rectangle of the stage, clipped to the screen.
    std::vector<uint32_t> inside(const rt::Rect& r) const {
        std::vector<uint32_t> out;
        for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
                out.push_back(argb[size_t(y) * size_t(width) + size_t(x)]);
        return out;
    }

    // The contrast of a text field's colour against the ground behind it:
    // the median luminance of its box, where the thin strokes of the
    // glyphs are the few.
    double textContrast(const rt::TextField& field, rt::Stage& stage) const {
        std::vector<double> lum;
        for (uint32_t p : inside(field.getBounds(&stage))) lum.push_back(luminance(p));
        if (lum.empty()) return 0;
        std::nth_element(lum.begin(), lum.begin() + long(lum.size() / 2), lum.end());
        return contrast(lum[lum.size() / 2], luminance(field.textColor()));
    }
};

}  // namespace testsupport

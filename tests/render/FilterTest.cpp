// The row-wise glow, drop shadow and blur against the scalar code they
// replaced: the same pictures, within one unit per channel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ReferenceFilters.h"
#include "rt/display/BitmapData.h"
#include "rt/render/PixelOps.h"

using namespace rt;

namespace {

// Glyph-like strokes and soft dots on a transparent field, premultiplied.
std::vector<uint32_t> sample(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h, 0);
    // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same picture on each
    // run, so a failure can be repeated.
    uint32_t s = 12345;
    for (int i = 0; i < 40; ++i) {
        s = s * 1664525u + 1013904223u;
        // Shifting before the cast keeps the value non-negative, so the remainder is a valid start
        // position. Lengths run from 3 to 11 pixels.
        int x0 = int(s >> 8) % w, y0 = int(s >> 20) % h, len = 3 + int(s % 9);
        bool across = s & 0x100;
        // Alpha lies between 128 and 255, so every stroke is at least half opaque and the shift by
        // 24 still fits in 32 bits.
        uint32_t a = 128 + (s >> 24) % 128;
        for (int k = 0; k < len; ++k) {
            int x = across ? x0 + k : x0, y = across ? y0 : y0 + k;
            // Strokes may run past the right or bottom edge; those pixels are dropped. Later
            // strokes overwrite earlier ones without blending.
            if (x < w && y < h) px[size_t(y) * w + x] = BitmapData::premultiply(a << 24 | (s & 0xffffff));
        }
    }
    return px;
}

// Compares the four 8-bit channels of each pixel separately and returns the largest gap. b must be
// at least as long as a.
int maxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 32; c += 8) worst = std::max(worst, std::abs(int((a[i] >> c) & 0xff) - int((b[i] >> c) & 0xff)));
    return worst;
}

// Pairs the current filter with its reference version; both change the pixels they are given in
// place.
struct Case {
    const char* name;
    std::function<void(const PixelView&)> now, before;
};

GlowFilter glow(double blur, double strength, int quality, bool inner = false, bool knockout = false) {
    return GlowFilter(0x102030, 0.8, blur, blur, strength, quality, inner, knockout);
}

}  // namespace

TEST(FilterTest, RowWisePassesDrawWhatTheScalarCodeDrew) {
    DropShadowFilter shadow;
    shadow.distance = 3;
    shadow.blurX = 5;
    shadow.blurY = 2.5;
    // Both variants start as copies of shadow, so they keep its distance of 3 and its uneven blur
    // of 5 by 2.5.
    DropShadowFilter hidden = shadow;
    hidden.hideObject = true;
    hidden.angle = 200;
    DropShadowFilter innerShadow = shadow;
    innerShadow.inner = true;
    const std::vector<std::pair<const char*, GlowFilter>> glows = {
        {"black outline", GlowFilter(0x000000, 1, 1.5, 1.5, 100)},
        {"outline of 2", GlowFilter(0x000000, 1, 2, 2, 1000)},
        {"soft glow", glow(6, 2, 2)},
        {"wide glow", glow(40, 1.5, 3)},
        {"uneven", GlowFilter(0xffcc00, 1, 9.5, 1.2, 3, 1)},
        {"inner", glow(4, 2, 1, true)},
        {"knockout", glow(4, 2, 1, false, true)},
        {"inner knockout", glow(3, 2, 2, true, true)},
    };
    std::vector<Case> cases;
    // The init-capture gives each lambda its own copy of the filter, so the case does not depend
    // on the loop variable.
    for (const auto& [name, g] : glows)
        cases.push_back({name, [g = g](const PixelView& v) { applyGlow(v, g); },
                         [g = g](const PixelView& v) { reference::applyGlow(v, g); }});
    // These lambdas hold only a pointer, so the three shadow filters must outlive the cases; they
    // are locals of the same test.
    for (const auto* d : {&shadow, &hidden, &innerShadow})
        cases.push_back({"shadow", [d](const PixelView& v) { applyDropShadow(v, *d); },
                         [d](const PixelView& v) { reference::applyDropShadow(v, *d); }});
    // The vertical blur is half the horizontal one, so swapped axes would show. At 300 by 150 the
    // blur is larger than any picture tested.
    for (double b : {2.0, 4.5, 17.0, 300.0})
        cases.push_back({"blur", [b](const PixelView& v) { applyBlur(v, b, b / 2, 2); },
                         [b](const PixelView& v) { reference::applyBlur(v, b, b / 2, 2); }});
    for (const auto& c : cases) {
        // A wide picture, a narrow tall one and a single pixel cover rows of odd length, rows of
        // only a few pixels and a picture that is all edge.
        for (auto [w, h] : {std::pair{61, 23}, std::pair{7, 90}, std::pair{1, 1}}) {
            SCOPED_TRACE(testing::Message() << c.name << " on " << w << "x" << h);
            // before is copied while now is still unfiltered, so both versions start from the same
            // pixels.
            std::vector<uint32_t> now = sample(w, h), before = now;
            c.now(PixelView{now.data(), w, h, w});
            c.before(PixelView{before.data(), w, h, w});
            EXPECT_LE(maxDifference(now, before), 1);
        }
    }
}

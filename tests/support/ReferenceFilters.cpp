/*
 * Filters premultiplied 32-bit pixels in place with plain integer arithmetic, alpha in the top
 * byte, then red, green and blue. Glow and drop shadow share one path: the image's alpha is copied
 * to a byte plane, shifted and inverted where needed, blurred by repeated box passes, scaled by
 * the strength, then coloured and merged with the source pixels. Blur sends the four channels
 * through the same box passes separately. The colour matrix works pixel by pixel on
 * unpremultiplied values. No state is kept between calls.
 */
#include "ReferenceFilters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>
#include <vector>

using rt::PixelView;

namespace reference {

namespace {

inline uint32_t A(uint32_t p) { return p >> 24; }
inline uint32_t R(uint32_t p) { return (p >> 16) & 0xff; }
inline uint32_t G(uint32_t p) { return (p >> 8) & 0xff; }
inline uint32_t B(uint32_t p) { return p & 0xff; }
// Nothing is masked here: a value above 255 would spill into the channel above it, so callers pass
// values already in 0..255.
inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
// Divides a product of two bytes by 255, rounded to nearest, without a division: 255 * 128 = 32640
// gives 128.
inline uint32_t div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Taps of a box of width `width`: r whole taps each side, and one more tap
// each side weighted edge/256. Returns false when the box is a no-op.
struct Box {
    int r = 0;
    int edge = 0;    // 0..256
    // The sum of the weights, the divisor that keeps a flat area at its own value.
    int norm = 256;  // width * 256
};

// Splits a width into whole and partial taps. Width 4 gives half = 1.5, so r = 1, edge = 128 and
// norm = 768 + 256 = 1024, which is 4 * 256. The negated test also turns NaN away.
bool makeBox(double width, Box& box) {
    if (!(width > 1.0)) return false;
    width = std::min(width, 255.0);
    double half = (width - 1.0) / 2.0;
    box.r = int(std::floor(half));
    box.edge = int(std::lround((half - box.r) * 256.0));
    // A fraction just under one can round up to 256; it becomes a whole tap, so edge stays below
    // 256.
    if (box.edge >= 256) {
        box.r += 1;
        box.edge = 0;
    }
    box.norm = 256 * (2 * box.r + 1) + 2 * box.edge;
    return true;
}

// One pass of the box over a line of n values (every step-th of `in`) into
// n consecutive values of `out`, `outside` beyond the line's ends.
void boxLine(const uint8_t* in, uint8_t* out, int n, int step, const Box& box, int outside) {
    // Keeps a running sum of the 2r + 1 whole taps, so the cost per value doesn't grow with the
    // width. `out` must not overlap `in`, as values already passed are read again when they leave
    // the window. With width 4, a lone 255 among zeros gives 64 at its place and on either side,
    // and 32 two places away.
    const int r = box.r;
    auto at = [&](int i) -> int { return (i < 0 || i >= n) ? outside : in[size_t(i) * step]; };
    int sum = 0;
    for (int j = -r; j <= r; ++j) sum += at(j);
    const int norm = box.norm, half = norm / 2;
    for (int i = 0; i < n; ++i) {
        int v = sum * 256;
        if (box.edge) v += box.edge * (at(i - r - 1) + at(i + r + 1));
        out[i] = uint8_t(std::min(255, (v + half) / norm));
        // Slides the window to i + 1; this comes after the edge taps, which need the sum centred
        // on i.
        sum += at(i + r + 1) - at(i - r);
    }
}

// Blurs a plane of w * h bytes without row padding, in place. Each pass runs across the rows, then
// down the columns of that result; an axis of width 1 or less is left alone.
void blurPlaneWith(uint8_t* plane, int w, int h, double bx, double by, int passes, int outside) {
    if (w <= 0 || h <= 0) return;
    passes = std::clamp(passes, 1, 15);
    Box boxX, boxY;
    bool doX = makeBox(bx, boxX), doY = makeBox(by, boxY);
    if (!doX && !doY) return;
    // One scratch line serves both directions, hence the longer side.
    std::vector<uint8_t> line(size_t(std::max(w, h)));
    for (int p = 0; p < passes; ++p) {
        if (doX) {
            for (int y = 0; y < h; ++y) {
                uint8_t* row = plane + size_t(y) * w;
                boxLine(row, line.data(), w, 1, boxX, outside);
                std::memcpy(row, line.data(), size_t(w));
            }
        }
        if (doY) {
            for (int x = 0; x < w; ++x) {
                boxLine(plane + x, line.data(), h, w, boxY, outside);
                for (int y = 0; y < h; ++y) plane[size_t(y) * w + x] = line[size_t(y)];
            }
        }
    }
}

std::vector<uint8_t> alphaPlane(const PixelView& img) {
    std::vector<uint8_t> a(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const uint32_t* row = img.row(y);
        uint8_t* out = a.data() + size_t(y) * img.width;
        for (int x = 0; x < img.width; ++x) out[x] = uint8_t(row[x] >> 24);
    }
    return a;
}

// Scales a plane by a strength factor, clamped to 255.
void strengthen(std::vector<uint8_t>& plane, double strength) {
    if (strength == 1.0) return;
    if (!(strength > 0)) {
        std::fill(plane.begin(), plane.end(), 0);
        return;
    }
    // Strength in 1/256 steps: 2 gives s = 512, so 100 becomes 200 and 200 stops at 255. The cap
    // of 10000 keeps v * s within an int.
    int s = int(std::lround(std::min(strength, 10000.0) * 256.0));
    for (auto& v : plane) v = uint8_t(std::min(255, (v * s + 128) >> 8));
}

// Combines the source with a coloured glow/shadow plane `g` (0..255 cover).
void composite(const PixelView& img, const std::vector<uint8_t>& g, uint32_t color, double alpha, bool inner,
               bool knockout, bool hideObject) {
    const uint32_t cr = (color >> 16) & 0xff, cg = (color >> 8) & 0xff, cb = color & 0xff;
    // The opacity comes from `alpha` alone; the top byte of `color` is ignored.
    const uint32_t al = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    for (int y = 0; y < img.height; ++y) {
        uint32_t* row = img.row(y);
        const uint8_t* gl = g.data() + size_t(y) * img.width;
        for (int x = 0; x < img.width; ++x) {
            uint32_t s = row[x];
            uint32_t sa = A(s);
            uint32_t ga = div255(gl[x] * al);  // glow alpha
            if (!inner) {
                // Knockout cuts the glow away where the source is opaque, while hideObject alone
                // leaves the whole glow, including the part under the shape.
                if (knockout) ga = div255(ga * (255 - sa));
                uint32_t gp = pack(ga, div255(cr * ga), div255(cg * ga), div255(cb * ga));
                if (knockout || hideObject) {
                    row[x] = gp;
                    continue;
                }
                // source over glow
                uint32_t inv = 255 - sa;
                row[x] = pack(sa + div255(A(gp) * inv), R(s) + div255(R(gp) * inv), G(s) + div255(G(gp) * inv),
                              B(s) + div255(B(gp) * inv));
            } else {
                // glow inside the source's alpha, on top of it
                uint32_t k = div255(ga * sa);  // glow cover within the shape
                if (knockout || hideObject) {
                    row[x] = pack(k, div255(cr * k), div255(cg * k), div255(cb * k));
                    continue;
                }
                uint32_t inv = 255 - ga;
                // The source's alpha is kept, so an inner glow can't widen the shape. Colour is
                // mixed by ga, but the glow's share is scaled by sa as well to stay premultiplied:
                // ga = 128 on sa = 128 adds the colour at k = 64.
                row[x] = pack(sa, div255(R(s) * inv) + div255(cr * k), div255(G(s) * inv) + div255(cg * k),
                              div255(B(s) * inv) + div255(cb * k));
            }
        }
    }
}

void glowLike(const PixelView& img, uint32_t color, double alpha, double bx, double by, double strength, int quality,
              bool inner, bool knockout, bool hideObject, double dx, double dy) {
    if (img.width <= 0 || img.height <= 0) return;
    std::vector<uint8_t> plane = alphaPlane(img);
    if (dx != 0 || dy != 0) {
        // Offsets are rounded to whole pixels; what moves past the border is lost and uncovered
        // pixels stay 0.
        int ox = int(std::lround(dx)), oy = int(std::lround(dy));
        std::vector<uint8_t> shifted(plane.size(), 0);
        for (int y = 0; y < img.height; ++y) {
            int sy = y - oy;
            if (sy < 0 || sy >= img.height) continue;
            for (int x = 0; x < img.width; ++x) {
                int sx = x - ox;
                if (sx < 0 || sx >= img.width) continue;
                shifted[size_t(y) * img.width + x] = plane[size_t(sy) * img.width + sx];
            }
        }
        // Inversion must follow the shift, so that uncovered pixels count as outside the shape and
        // become 255, matching the 255 the blur assumes beyond the border.
        plane.swap(shifted);
        if (inner)
            for (auto& v : plane) v = uint8_t(255 - v);
    } else if (inner) {
        for (auto& v : plane) v = uint8_t(255 - v);
    }
    blurPlaneWith(plane.data(), img.width, img.height, bx, by, quality, inner ? 255 : 0);
    strengthen(plane, strength);
    composite(img, plane, color, alpha, inner, knockout, hideObject);
}

}  // namespace

void applyBlur(const PixelView& img, double blurX, double blurY, int quality) {
    if (img.width <= 0 || img.height <= 0) return;
    std::vector<uint8_t> planes[4];
    // Plane c holds bits 8c and up: blue, green, red, then alpha.
    for (int c = 0; c < 4; ++c) planes[c].resize(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const uint32_t* row = img.row(y);
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 4; ++c) planes[c][size_t(y) * img.width + x] = uint8_t(row[x] >> (8 * c));
    }
    for (auto& p : planes) blurPlaneWith(p.data(), img.width, img.height, blurX, blurY, quality, 0);
    for (int y = 0; y < img.height; ++y) {
        uint32_t* row = img.row(y);
        for (int x = 0; x < img.width; ++x) {
            size_t i = size_t(y) * img.width + x;
            uint32_t a = planes[3][i];
            // Capping each colour at the blurred alpha keeps the pixel premultiplied.
            row[x] = pack(a, std::min<uint32_t>(planes[2][i], a), std::min<uint32_t>(planes[1][i], a),
                          std::min<uint32_t>(planes[0][i], a));
        }
    }
}

void applyGlow(const PixelView& img, const rt::GlowFilter& g) {
    glowLike(img, g.color, g.alpha, g.blurX, g.blurY, g.strength, g.quality, g.inner, g.knockout, false, 0, 0);
}

void applyDropShadow(const PixelView& img, const rt::DropShadowFilter& d) {
    // The angle is in degrees; positive offsets point right and to later rows. Distance 4 at 45
    // degrees gives 2.83 each way, rounded to 3.
    double rad = d.angle * std::numbers::pi / 180.0;
    glowLike(img, d.color, d.alpha, d.blurX, d.blurY, d.strength, d.quality, d.inner, d.knockout, d.hideObject,
             d.distance * std::cos(rad), d.distance * std::sin(rad));
}

void applyColorMatrix(const PixelView& img, const std::array<double, 20>& m) {
    for (int y = 0; y < img.height; ++y)
        for (uint32_t& p : std::span(img.row(y), size_t(img.width))) {
            // Unpremultiplied red, green, blue and alpha.
            const double alpha = A(p);
            // Red 64 at alpha 128 becomes 127.5. A fully transparent pixel has no colour to
            // recover, so zeros replace the division by zero.
            const double u[4] = {alpha > 0 ? R(p) * 255.0 / alpha : 0, alpha > 0 ? G(p) * 255.0 / alpha : 0,
                                 alpha > 0 ? B(p) * 255.0 / alpha : 0, alpha};
            int out[4];
            for (int i = 0; i < 4; ++i) {
                double sum = 0;
                for (int j = 0; j < 4; ++j) sum += m[size_t(i * 5 + j)] * u[j];
                // Each row of five makes one output channel; its fifth number is added in 0..255
                // units, so it can give even a transparent pixel some alpha.
                out[i] = std::clamp(int(std::lround(sum + m[size_t(i * 5 + 4)])), 0, 255);
            }
            const uint32_t na = uint32_t(out[3]);
            p = pack(na, div255(uint32_t(out[0]) * na), div255(uint32_t(out[1]) * na), div255(uint32_t(out[2]) * na));
        }
}

}  // namespace reference

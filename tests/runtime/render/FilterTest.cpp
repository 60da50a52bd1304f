// The row-wise glow, drop shadow and blur against the scalar code they
// replaced (the same pictures, within one unit per channel), and the
// renderer's own resampling against cairo's and against its arithmetic done
// one pixel at a time.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "ReferenceFilters.h"
#include "rt/display/BitmapData.h"
#include "rt/render/PixelCode.h"
#include "rt/render/PixelOps.h"
#include "rt/render/Resample.h"

using namespace rt;

namespace {

// Runs the pixel loops on the portable code for a while (the code the
// processors without AVX2 run), whatever a test does meanwhile.
struct PortableCode {
    explicit PortableCode(bool on) { setPortablePixelCode(on); }
    ~PortableCode() { setPortablePixelCode(false); }
};
// The same for the AVX2 loops alone where the processor has AVX-512.
struct NarrowCode {
    explicit NarrowCode(bool on) { setPixelCodeWithoutAvx512(on); }
    ~NarrowCode() { setPixelCodeWithoutAvx512(false); }
};

// Glyph-like strokes and soft dots on a transparent field, premultiplied.
std::vector<uint32_t> sample(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h, 0);
    uint32_t s = 12345;
    for (int i = 0; i < 40; ++i) {
        s = s * 1664525u + 1013904223u;
        int x0 = int(s >> 8) % w, y0 = int(s >> 20) % h, len = 3 + int(s % 9);
        bool across = s & 0x100;
        uint32_t a = 128 + (s >> 24) % 128;
        for (int k = 0; k < len; ++k) {
            int x = across ? x0 + k : x0, y = across ? y0 : y0 + k;
            if (x < w && y < h) px[size_t(y) * w + x] = BitmapData::premultiply(a << 24 | (s & 0xffffff));
        }
    }
    return px;
}

int maxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 32; c += 8)
            worst = std::max(worst, std::abs(int((a[i] >> c) & 0xff) - int((b[i] >> c) & 0xff)));
    return worst;
}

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
    for (const auto& [name, g] : glows)
        cases.push_back({name, [g = g](const PixelView& v) { applyGlow(v, g); },
                         [g = g](const PixelView& v) { reference::applyGlow(v, g); }});
    for (const auto* d : {&shadow, &hidden, &innerShadow})
        cases.push_back({"shadow", [d](const PixelView& v) { applyDropShadow(v, *d); },
                         [d](const PixelView& v) { reference::applyDropShadow(v, *d); }});
    for (double b : {2.0, 4.5, 17.0, 300.0})
        cases.push_back({"blur", [b](const PixelView& v) { applyBlur(v, b, b / 2, 2); },
                         [b](const PixelView& v) { reference::applyBlur(v, b, b / 2, 2); }});
    for (bool portable : {false, true}) {
        PortableCode code(portable);
        for (const auto& c : cases) {
            for (auto [w, h] : {std::pair{61, 23}, std::pair{7, 90}, std::pair{1, 1}}) {
                SCOPED_TRACE(testing::Message() << c.name << " on " << w << "x" << h << (portable ? ", portable" : ""));
                std::vector<uint32_t> now = sample(w, h), before = now;
                c.now(PixelView{now.data(), w, h, w});
                c.before(PixelView{before.data(), w, h, w});
                EXPECT_LE(maxDifference(now, before), 1);
            }
        }
    }
}

TEST(FilterTest, AxisAlignedResamplingMatchesCairosBilinear) {
    const int sw = 97, sh = 61;
    std::vector<uint32_t> src(size_t(sw) * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            src[size_t(y) * sw + x] =
                BitmapData::premultiply(uint32_t(160 + (x * 3 + y) % 96) << 24 | uint32_t(x * 255 / sw) << 16 |
                                        uint32_t(y * 4 % 256) << 8 | uint32_t((x + y) * 2 % 256));
    for (auto [sx, sy] : {std::pair{1.27, 1.27}, std::pair{0.7, 0.83}, std::pair{0.4, 1.9}, std::pair{2.5, 0.55}}) {
        SCOPED_TRACE(testing::Message() << "scale " << sx << " x " << sy);
        const double tx = 3.3, ty = -2.6;
        const int dw = 80, dh = 50;
        std::vector<uint32_t> fast(size_t(dw) * dh), ref(fast.size(), 0);
        resampleBilinear(PixelView{src.data(), sw, sh, sw}, sx, tx, sy, ty, PixelView{fast.data(), dw, dh, dw}, 0, 0);
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(src.data()),
                                                                 CAIRO_FORMAT_ARGB32, sw, sh, sw * 4);
        cairo_surface_t* d = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ref.data()),
                                                                 CAIRO_FORMAT_ARGB32, dw, dh, dw * 4);
        cairo_t* cr = cairo_create(d);
        cairo_translate(cr, tx, ty);
        cairo_scale(cr, sx, sy);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(d);
        cairo_surface_destroy(s);
        EXPECT_LE(maxDifference(fast, ref), 3);  // 6-bit weights against pixman's 7
    }
}

namespace {

// The arithmetic the resampler promises, one pixel at a time: 6-bit weights,
// each source row interpolated across and rounded, then the two rows down.
// Its vector paths (8 and 16 columns at a time, windows from the row or from
// a padded copy of its end, the across-and-down passes) and its portable
// code must give the same bytes at every scale, offset and width.
std::vector<uint32_t> resampledPixelByPixel(const std::vector<uint32_t>& src, int sw, int sh, double sx, double tx,
                                            double sy, double ty, int dw, int dh, int dx, int dy) {
    auto tap = [](int d, int len, double scale, double offset) {
        const double u = (d + 0.5 - offset) / scale - 0.5, fl = std::floor(u);
        int i = int(std::clamp(fl, -1.0, double(len))), w = int(std::lround((u - fl) * 64));
        if (w == 64) ++i, w = 0;
        if (i < 0) i = 0, w = 0;
        if (i >= len - 1) i = len - 1, w = 0;
        return std::array<int, 3>{i, std::min(i + 1, len - 1), w};
    };
    auto mix = [](uint32_t p, uint32_t q, int w) {
        uint32_t out = 0;
        for (int c = 0; c < 32; c += 8)
            out |= ((((p >> c) & 255) * uint32_t(64 - w) + ((q >> c) & 255) * uint32_t(w) + 32) >> 6) << c;
        return out;
    };
    std::vector<uint32_t> out(size_t(dw) * dh);
    for (int y = 0; y < dh; ++y) {
        const auto [k0, k1, wy] = tap(dy + y, sh, sy, ty);
        for (int x = 0; x < dw; ++x) {
            const auto [i0, i1, wx] = tap(dx + x, sw, sx, tx);
            const uint32_t* r0 = &src[size_t(k0) * sw];
            const uint32_t* r1 = &src[size_t(k1) * sw];
            out[size_t(y) * dw + x] = mix(mix(r0[i0], r0[i1], wx), mix(r1[i0], r1[i1], wx), wy);
        }
    }
    return out;
}

}  // namespace

TEST(FilterTest, ResamplingGivesTheSameBytesOnEveryPath) {
    std::mt19937 rng(20261228);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int round = 0; round < 900; ++round) {
        // A third of the cases on the portable code, a third on AVX2 without
        // the AVX-512 loops (where the processor has those).
        PortableCode code(round % 3 == 2);
        NarrowCode narrow(round % 3 == 1);
        const int sw = 1 + int(rng() % 300), sh = 1 + int(rng() % 40);
        std::vector<uint32_t> src(size_t(sw) * sh);
        for (auto& p : src) p = BitmapData::premultiply(uint32_t(rng()));
        // Mostly enlargements and mild reductions (the shuffled and fused
        // paths), some strong reductions (the general windows).
        const double sx = round % 5 == 0 ? uniform(0.2, 0.6) : uniform(0.55, 3.0);
        const double sy = round % 7 == 0 ? uniform(0.2, 0.9) : uniform(0.9, 3.0);
        const double tx = uniform(-30, 30), ty = uniform(-10, 10);
        const int dw = 1 + int(rng() % 400), dh = 1 + int(rng() % 30);
        const int dx = int(rng() % 20) - 10, dy = int(rng() % 10) - 5;
        std::vector<uint32_t> fast(size_t(dw) * dh);
        resampleBilinear(PixelView{src.data(), sw, sh, sw}, sx, tx, sy, ty, PixelView{fast.data(), dw, dh, dw}, dx, dy);
        const auto expected = resampledPixelByPixel(src, sw, sh, sx, tx, sy, ty, dw, dh, dx, dy);
        ASSERT_EQ(fast, expected) << "source " << sw << "x" << sh << ", scale " << sx << " x " << sy << ", offset "
                                  << tx << ", " << ty << ", destination " << dw << "x" << dh << " at " << dx << ", "
                                  << dy
                                  << (round % 3 == 2   ? ", portable code"
                                      : round % 3 == 1 ? ", AVX2"
                                                       : "");
    }
}

// The zoom tweens' scales, about 0.8 to 1.5, where each eight columns read
// eight source pixels in a row: the picture's edges in view or not, widths
// that leave a tail, rows made in runs of every length, alone and from rows
// made before, on each path, against the arithmetic one pixel at a time.
TEST(FilterTest, ResamplingAtZoomScalesGivesTheBytesOfThePlainPath) {
    struct Case {
        const char* name;
        int sw, sh;
        double sx, tx, sy, ty;
        int dw, dh, dx, dy;
    };
    const Case cases[] = {
        {"zoomed in a little", 301, 37, 1.02, -3.7, 1.02, -1.2, 299, 36, 0, 0},
        {"a third larger", 301, 37, 1.318, -40.2, 1.318, -5.5, 301, 37, 0, 0},
        {"just under one and a half", 200, 30, 1.49, -12.6, 1.49, -3.1, 257, 33, 0, 0},
        {"one and a half", 200, 30, 1.5, -12.25, 1.5, -3.0, 257, 33, 0, 0},
        {"just over one and a half", 200, 30, 1.51, -12.9, 1.51, -3.3, 257, 33, 0, 0},
        {"reduced to 0.8", 331, 41, 0.8, 2.4, 0.8, 1.1, 241, 29, 0, 0},
        {"reduced to 0.75", 331, 41, 0.75, 0.3, 0.75, 0.6, 241, 29, 0, 0},
        {"the same size, a fraction along", 150, 20, 1.0, 0.37, 1.0, -0.61, 150, 20, 0, 0},
        {"the left and top edges in view", 120, 24, 1.17, 9.3, 1.17, 4.6, 150, 30, 0, 0},
        {"the right and bottom edges in view", 120, 24, 1.17, -21.4, 1.17, -6.2, 150, 30, 0, 0},
        {"all four edges in view", 61, 13, 1.26, 7.7, 1.26, 3.3, 95, 24, 0, 0},
        {"the right edge in view, half as large again", 90, 12, 1.45, -31.3, 1.45, -2.2, 150, 14, 0, 0},
        {"a narrow picture", 9, 7, 1.11, 1.5, 1.11, 0.5, 17, 11, 0, 0},
        {"wider than tall", 160, 40, 1.2, -4.4, 0.9, 2.2, 190, 37, 0, 0},
        {"part of a frame, placed off the corner", 400, 40, 1.09, -30.1, 1.09, -2.8, 173, 19, 37, 5},
        {"a frame-wide row", 1280, 6, 1.17, -108.8, 1.17, -0.5, 1280, 6, 0, 0},
        {"a frame-wide strip, rows in long runs", 1280, 40, 1.02, -12.8, 1.02, -0.4, 1280, 40, 0, 0},
        {"long runs of rows, a tail of columns", 203, 80, 1.04, -1.3, 1.03, -0.7, 213, 78, 0, 0},
        {"runs of rows down to the bottom edge", 150, 50, 1.1, -2.2, 1.06, -1.9, 150, 60, 0, 0},
        {"rows a little reduced, in runs", 160, 80, 1.1, -3.3, 0.93, 0.4, 170, 70, 0, 0},
    };
    std::mt19937 rng(1229);
    for (const Case& c : cases) {
        std::vector<uint32_t> src(size_t(c.sw) * c.sh);
        for (auto& p : src) p = BitmapData::premultiply(uint32_t(rng()));
        const auto expected = resampledPixelByPixel(src, c.sw, c.sh, c.sx, c.tx, c.sy, c.ty, c.dw, c.dh, c.dx, c.dy);
        for (int path = 0; path < 3; ++path) {
            SCOPED_TRACE(testing::Message() << c.name << (path == 2 ? ", portable code" : path == 1 ? ", AVX2" : ""));
            PortableCode code(path == 2);
            NarrowCode narrow(path == 1);
            std::vector<uint32_t> out(size_t(c.dw) * c.dh);
            resampleBilinear(PixelView{src.data(), c.sw, c.sh, c.sw}, c.sx, c.tx, c.sy, c.ty,
                             PixelView{out.data(), c.dw, c.dh, c.dw}, c.dx, c.dy);
            size_t first = 0;
            while (first < out.size() && out[first] == expected[first]) ++first;
            EXPECT_EQ(first, out.size()) << "first difference at column " << first % size_t(c.dw) << ", row "
                                         << first / size_t(c.dw);
        }
    }
}

// A picture whose last pixel lies against a page that may not be read: the
// vector loops' windows near the right edge stay inside the source row, on
// every path, and the bytes are those of the plain path. Widths that leave a
// block of eight columns over a multiple of sixteen, and sources whose right
// and bottom edges are in view at the zoom scales and below them.
TEST(FilterTest, ResamplingReadsNothingPastThePicture) {
    struct Case {
        const char* name;
        int sw, sh;
        double sx, tx, sy, ty;
        int dw, dh;
    };
    const Case cases[] = {
        {"zoomed in a little, the right edge in view", 301, 21, 1.02, -3.7, 1.02, -1.2, 320, 24},
        {"a sixth larger, the last block alone", 200, 17, 1.17, -12.6, 1.17, -2.1, 232, 20},
        {"just under one and a half, to the edge", 131, 13, 1.49, -0.4, 1.49, -0.3, 200, 20},
        {"reduced to 0.8", 331, 19, 0.8, 2.4, 0.8, 1.1, 272, 16},
        {"the same size, a fraction along", 136, 11, 1.0, -0.37, 1.0, -0.61, 136, 11},
        {"a frame-wide strip, the edge in view", 1272, 9, 1.007, -3.3, 1.05, -0.2, 1288, 10},
    };
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::mt19937 rng(20261231);
    for (const Case& c : cases) {
        // The pixels end where the guarded page begins.
        const size_t bytes = size_t(c.sw) * size_t(c.sh) * 4, mapped = (bytes + page - 1) / page * page + page;
        void* map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(map, MAP_FAILED);
        auto* base = static_cast<uint8_t*>(map);
        ASSERT_EQ(mprotect(base + mapped - page, page, PROT_NONE), 0);
        auto* px = reinterpret_cast<uint32_t*>(base + mapped - page - bytes);
        std::vector<uint32_t> src(size_t(c.sw) * c.sh);
        for (auto& p : src) p = BitmapData::premultiply(uint32_t(rng()));
        std::copy(src.begin(), src.end(), px);
        const auto expected = resampledPixelByPixel(src, c.sw, c.sh, c.sx, c.tx, c.sy, c.ty, c.dw, c.dh, 0, 0);
        for (int path = 0; path < 3; ++path) {
            SCOPED_TRACE(testing::Message() << c.name << (path == 2 ? ", portable code" : path == 1 ? ", AVX2" : ""));
            PortableCode code(path == 2);
            NarrowCode narrow(path == 1);
            std::vector<uint32_t> out(size_t(c.dw) * c.dh);
            resampleBilinear(PixelView{px, c.sw, c.sh, c.sw}, c.sx, c.tx, c.sy, c.ty,
                             PixelView{out.data(), c.dw, c.dh, c.dw}, 0, 0);
            EXPECT_EQ(out, expected);
        }
        munmap(map, mapped);
    }
}

// A tint with offsets and alpha terms, over a picture of flat runs and of
// colours that share the table's slots: the bytes of the loop without it.
TEST(FilterTest, AGeneralMatrixGivesTheBytesOfThePlainLoop) {
    const std::array<double, 20> tint = {0.9, 0.1, 0,   0,    12, 0.05, 0.8, 0.1, 0,    -7,
                                         0,   0.2, 0.7, 0.02, 30, 0,    0,   0,   0.85, 4};
    std::vector<uint32_t> img(200 * 60);
    std::mt19937 rng(7);
    for (size_t i = 0; i < img.size(); ++i) {
        const uint32_t a = rng() % 256;
        const uint32_t flat = 0xc0603020u;
        const uint32_t mixed = a << 24 | (rng() % (a + 1)) << 16 | (rng() % (a + 1)) << 8 | (rng() % (a + 1));
        img[i] = (i / 40) % 2 ? flat : mixed;
    }
    std::vector<uint32_t> each = img;
    applyColorMatrix(PixelView{img.data(), 200, 60, 200}, tint);
    reference::applyColorMatrix(PixelView{each.data(), 200, 60, 200}, tint);
    ASSERT_EQ(img, each);
}

// A grey (three equal colour rows) takes its own loop: each channel is what
// the general loop makes of the first row. And the renderer's own OVER
// gives cairo's bytes.
TEST(FilterTest, GreyMatricesAndOverGiveTheGeneralLoopsAndCairosBytes) {
    for (int kind = 0; kind < 3; ++kind) {  // the widest code, AVX2 alone, the portable code
        PortableCode code(kind == 2);
        NarrowCode narrow(kind == 1);
        std::vector<uint32_t> grey = sample(61, 23), red = grey;
        const double w[3] = {0.3086, 0.6094, 0.082};
        std::array<double, 20> all{}, first{};
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 3; ++c) all[size_t(row * 5 + c)] = w[c];
        for (int c = 0; c < 3; ++c) first[size_t(c)] = w[c];
        all[18] = first[18] = 1;
        applyColorMatrix(PixelView{grey.data(), 61, 23, 61}, all);
        applyColorMatrix(PixelView{red.data(), 61, 23, 61}, first);
        for (size_t i = 0; i < grey.size(); ++i) {
            const uint32_t v = (red[i] >> 16) & 0xff;
            ASSERT_EQ(grey[i], (red[i] & 0xff000000u) | v << 16 | v << 8 | v) << i;
        }

        // Over an opaque, a transparent and a half-covered backdrop, whole
        // and faded.
        std::vector<uint32_t> src = sample(61, 23);
        for (size_t i = 0; i < src.size(); i += 7) src[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
        for (size_t i = 200; i < 260; ++i) src[i] = 0xff000000u | uint32_t(i * 40503u);  // runs of opaque pixels
        for (auto [under, alpha] : {std::pair{0xff336699u, 1.0},
                                    {0u, 1.0},
                                    {0x80402010u, 1.0},
                                    {0xff336699u, 0.8},
                                    {0x80402010u, 0.35},
                                    {0u, 0.5}}) {
            std::vector<uint32_t> ours(src.size(), under), theirs(src.size(), under);
            overPixels(src.data(), ours.data(), int(src.size()), cairoAlpha8(alpha));
            cairo_surface_t* to = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(theirs.data()),
                                                                      CAIRO_FORMAT_ARGB32, 61, 23, 61 * 4);
            cairo_surface_t* from =
                cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(src.data())),
                                                    CAIRO_FORMAT_ARGB32, 61, 23, 61 * 4);
            cairo_t* cr = cairo_create(to);
            cairo_set_source_surface(cr, from, 0, 0);
            cairo_paint_with_alpha(cr, alpha);
            cairo_destroy(cr);
            cairo_surface_destroy(from);
            cairo_surface_destroy(to);
            EXPECT_TRUE(ours == theirs) << std::hex << under << " at alpha " << alpha << ", code " << kind;
            // Runs of every length the loops split differently.
            for (int run : {1, 5, 8, 15, 16, 17, 31}) {
                std::vector<uint32_t> pieces(src.size(), under);
                for (size_t at = 0; at < src.size(); at += size_t(run))
                    overPixels(src.data() + at, pieces.data() + at, int(std::min(size_t(run), src.size() - at)),
                               cairoAlpha8(alpha));
                EXPECT_TRUE(pieces == theirs) << std::hex << under << " at alpha " << alpha << " in runs of "
                                              << std::dec << run << ", code " << kind;
            }
        }
    }
}

TEST(FilterTest, CopiedRunsAreTheirSourcesBytesOnEveryPath) {
    // Rows as the frame copies them (a backdrop, a kept run): every length
    // the wide loop splits differently, from offsets that put its loads and
    // stores anywhere in a line, and nothing written past the run.
    std::vector<uint32_t> src = sample(97, 23);
    for (bool portable : {false, true}) {
        PortableCode code(portable);
        for (int n : {0, 1, 7, 8, 9, 31, 32, 33, 63, 100, 1279, 1280}) {
            for (int off : {0, 1, 3, 5}) {
                if (size_t(n + off) > src.size()) continue;
                std::vector<uint32_t> dst(size_t(n) + 16, 0xdeadbeefu);
                copyPixelRun(src.data() + off, dst.data() + 3, n);
                for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[size_t(i)], 0xdeadbeefu) << n << " from " << off;
                EXPECT_TRUE(std::equal(dst.begin() + 3, dst.begin() + 3 + n, src.begin() + off))
                    << n << " from " << off << (portable ? ", portable" : "");
                for (size_t i = size_t(n) + 3; i < dst.size(); ++i)
                    EXPECT_EQ(dst[i], 0xdeadbeefu) << n << " from " << off;
            }
        }
    }
}

TEST(FilterTest, ColoursThroughCoverageGiveThePortableLoopsBytesOnEveryPath) {
    // Coverage as a shape's edges leave it: runs of none and of full
    // coverage of every length, partial values between and among them.
    std::vector<uint8_t> coverage(611);
    uint32_t s = 99;
    for (size_t i = 0; i < coverage.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        const size_t band = i / 37 % 4;
        coverage[i] = band == 0   ? 0
                      : band == 1 ? 255
                      : band == 2 ? uint8_t(s >> 24)
                                  : (s >> 30 ? 255 : uint8_t(s >> 16));
    }
    std::vector<uint32_t> under = sample(47, 13);
    for (size_t i = 0; i < under.size(); i += 3) under[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
    for (uint32_t colour : {0xff20c040u, 0xffffffffu, 0xd9102030u, 0x80804020u, 0x01010101u, 0u}) {
        std::vector<uint32_t> portable = under;
        {
            PortableCode code(true);
            coverPixels(coverage.data(), colour, portable.data(), int(portable.size()));
        }
        // Runs of every length the loops split differently, from every offset.
        for (int run : {1, 3, 8, 9, 16, 611}) {
            std::vector<uint32_t> ours = under;
            for (size_t at = 0; at < ours.size(); at += size_t(run))
                coverPixels(coverage.data() + at, colour, ours.data() + at,
                            int(std::min(size_t(run), ours.size() - at)));
            EXPECT_TRUE(ours == portable) << std::hex << colour << " in runs of " << std::dec << run;
        }
    }
}

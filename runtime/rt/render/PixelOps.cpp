#include "rt/render/PixelOps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <vector>

#include "rt/render/PixelCode.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define RT_PIXELOPS_X86 1
#endif

namespace rt {

namespace {

inline uint32_t A(uint32_t p) { return p >> 24; }
inline uint32_t R(uint32_t p) { return (p >> 16) & 0xff; }
inline uint32_t G(uint32_t p) { return (p >> 8) & 0xff; }
inline uint32_t B(uint32_t p) { return p & 0xff; }
inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
inline uint32_t div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Taps of a box of width `width`: r whole taps each side, and one more tap
// each side weighted edge/256. Returns false when the box is a no-op.
struct Box {
    int r = 0;
    int edge = 0;    // 0..256
    int norm = 256;  // width * 256
};

bool makeBox(double width, Box& box) {
    if (!(width > 1.0)) return false;
    width = std::min(width, 255.0);
    double half = (width - 1.0) / 2.0;
    box.r = int(std::floor(half));
    box.edge = int(std::lround((half - box.r) * 256.0));
    if (box.edge >= 256) {
        box.r += 1;
        box.edge = 0;
    }
    box.norm = 256 * (2 * box.r + 1) + 2 * box.edge;
    return true;
}

int boxReach(double width) {
    Box b;
    if (!makeBox(width, b)) return 0;
    return b.r + (b.edge > 0 ? 1 : 0);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("O3")
#endif
// A function with an AVX2 clone picked at load time beside the portable
// one. Clones cannot be templates (clang refuses them), so the row loops
// below are templates inlined into cloned dispatchers of their own (one per
// kind of row), which the compiler vectorises once per clone.
#define RT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#define RT_ROW_LOOP [[gnu::always_inline]] inline

// The box's quotient (v + half) / norm, rounded down, by multiplying with
// the reciprocal: in float while norm <= 8192 and in double beyond, with a
// bias of half a step that makes the result exact (v + half < 256 norm).
template <class F>
struct BoxDivide {
    F inv, bias;
    explicit BoxDivide(const Box& b) : inv(F(1) / F(b.norm)), bias(F(0.5) / F(b.norm)) {}
};

// Horizontal pass of one padded line: line[i] for i in [0, n + 2 (r + 1)),
// the value of x at line[x + r + 1]; prefix[i] = sum of line[0..i).
template <class F>
RT_ROW_LOOP void boxRowFromPrefix(const uint8_t* __restrict line, const uint32_t* __restrict prefix,
                                  uint8_t* __restrict out, int n, int r, int edge, int half, F inv, F bias) {
    const int c0 = r + 1;
    for (int x = 0; x < n; ++x) {
        const int c = x + c0;
        uint32_t sum = prefix[c + r + 1] - prefix[c - r];
        uint32_t v = sum * 256u + uint32_t(edge) * (uint32_t(line[c - r - 1]) + uint32_t(line[c + r + 1]));
        out[x] = uint8_t(int(F(int(v) + half) * inv + bias));
    }
}

// Vertical pass of one row over whole rows: `sum` holds, per column, the
// sum of the rows [y - r, y + r]; `above` and `below` are the rows y - r - 1
// and y + r + 1 (the edge taps), `leaving` is row y - r.
template <class F>
RT_ROW_LOOP void boxRowVertical(const uint8_t* above, const uint8_t* below, const uint8_t* leaving,
                                uint32_t* __restrict sum, uint8_t* __restrict out, int n, int edge, int half, F inv,
                                F bias) {
    for (int x = 0; x < n; ++x) {
        uint32_t v = sum[x] * 256u + uint32_t(edge) * (uint32_t(above[x]) + uint32_t(below[x]));
        out[x] = uint8_t(int(F(int(v) + half) * inv + bias));
        sum[x] += uint32_t(below[x]) - uint32_t(leaving[x]);
    }
}

// Horizontal pass of a narrow box (R whole taps each side) straight from
// the padded line.
template <class F, int R>
RT_ROW_LOOP void boxRowNarrow(const uint8_t* __restrict line, uint8_t* __restrict out, int n, int edge, int half, F inv,
                              F bias) {
    const uint8_t* c = line + R + 1;
    for (int x = 0; x < n; ++x) {
        uint32_t sum = 0;
        for (int j = -R; j <= R; ++j) sum += c[x + j];
        uint32_t v = sum * 256u + uint32_t(edge) * (uint32_t(c[x - R - 1]) + uint32_t(c[x + R + 1]));
        out[x] = uint8_t(int(F(int(v) + half) * inv + bias));
    }
}

// One row of the horizontal pass: narrow boxes (r up to 6) straight from
// the padded line, wider ones from its prefix sums.
template <class F>
RT_ROW_LOOP void boxRowHorizontal(const uint8_t* __restrict line, const uint32_t* __restrict prefix,
                                  uint8_t* __restrict out, int n, const Box& box, F inv, F bias) {
    const int half = box.norm / 2;
    switch (box.r) {
    case 0: boxRowNarrow<F, 0>(line, out, n, box.edge, half, inv, bias); return;
    case 1: boxRowNarrow<F, 1>(line, out, n, box.edge, half, inv, bias); return;
    case 2: boxRowNarrow<F, 2>(line, out, n, box.edge, half, inv, bias); return;
    case 3: boxRowNarrow<F, 3>(line, out, n, box.edge, half, inv, bias); return;
    case 4: boxRowNarrow<F, 4>(line, out, n, box.edge, half, inv, bias); return;
    case 5: boxRowNarrow<F, 5>(line, out, n, box.edge, half, inv, bias); return;
    case 6: boxRowNarrow<F, 6>(line, out, n, box.edge, half, inv, bias); return;
    default: boxRowFromPrefix<F>(line, prefix, out, n, box.r, box.edge, half, inv, bias);
    }
}

// The cloned rows, one function per kind of row and quotient.
RT_VECTOR_CLONES void boxRowHorizontalFloat(const uint8_t* __restrict line, const uint32_t* __restrict prefix,
                                            uint8_t* __restrict out, int n, const Box& box, float inv, float bias) {
    boxRowHorizontal<float>(line, prefix, out, n, box, inv, bias);
}
RT_VECTOR_CLONES void boxRowHorizontalDouble(const uint8_t* __restrict line, const uint32_t* __restrict prefix,
                                             uint8_t* __restrict out, int n, const Box& box, double inv, double bias) {
    boxRowHorizontal<double>(line, prefix, out, n, box, inv, bias);
}
RT_VECTOR_CLONES void boxRowVerticalFloat(const uint8_t* above, const uint8_t* below, const uint8_t* leaving,
                                          uint32_t* __restrict sum, uint8_t* __restrict out, int n, int edge, int half,
                                          float inv, float bias) {
    boxRowVertical<float>(above, below, leaving, sum, out, n, edge, half, inv, bias);
}
RT_VECTOR_CLONES void boxRowVerticalDouble(const uint8_t* above, const uint8_t* below, const uint8_t* leaving,
                                           uint32_t* __restrict sum, uint8_t* __restrict out, int n, int edge, int half,
                                           double inv, double bias) {
    boxRowVertical<double>(above, below, leaving, sum, out, n, edge, half, inv, bias);
}

template <class F>
void blurRows(uint8_t* plane, int w, int h, const Box& box, int outside, std::vector<uint8_t>& line,
              std::vector<uint32_t>& prefix) {
    const BoxDivide<F> div(box);
    const int pad = box.r + 1, len = w + 2 * pad;
    line.assign(size_t(len), uint8_t(outside));
    if (box.r > 6) prefix.resize(size_t(len) + 1);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = plane + size_t(y) * w;
        std::memcpy(line.data() + pad, row, size_t(w));
        if (box.r > 6) {
            uint32_t acc = 0;
            prefix[0] = 0;
            for (int i = 0; i < len; ++i) prefix[size_t(i) + 1] = acc += line[size_t(i)];
        }
        if constexpr (std::is_same_v<F, float>)
            boxRowHorizontalFloat(line.data(), prefix.data(), row, w, box, div.inv, div.bias);
        else boxRowHorizontalDouble(line.data(), prefix.data(), row, w, box, div.inv, div.bias);
    }
}

template <class F>
void blurColumns(uint8_t* plane, uint8_t* out, int w, int h, const Box& box, int outside,
                 std::vector<uint8_t>& outsideRow, std::vector<uint32_t>& sum) {
    const BoxDivide<F> div(box);
    const int r = box.r;
    outsideRow.assign(size_t(w), uint8_t(outside));
    auto rowAt = [&](int y) -> const uint8_t* { return (y < 0 || y >= h) ? outsideRow.data() : plane + size_t(y) * w; };
    sum.assign(size_t(w), 0);
    for (int j = -r; j <= r; ++j) {
        const uint8_t* row = rowAt(j);
        for (int x = 0; x < w; ++x) sum[size_t(x)] += row[x];
    }
    for (int y = 0; y < h; ++y) {
        if constexpr (std::is_same_v<F, float>)
            boxRowVerticalFloat(rowAt(y - r - 1), rowAt(y + r + 1), rowAt(y - r), sum.data(), out + size_t(y) * w, w,
                                box.edge, box.norm / 2, div.inv, div.bias);
        else
            boxRowVerticalDouble(rowAt(y - r - 1), rowAt(y + r + 1), rowAt(y - r), sum.data(), out + size_t(y) * w, w,
                                 box.edge, box.norm / 2, div.inv, div.bias);
    }
}

// Separable passes over whole rows: each horizontal pass runs a prefix sum
// along the row, each vertical pass keeps a running sum per column, so both
// are straight loops over contiguous memory.
// Working memory of the passes, kept between calls (filters run often on
// small pictures, where allocations would cost as much as the work).
struct Scratch {
    std::vector<uint8_t> line, rows, alpha, shifted, channels;
    std::vector<uint32_t> sums;
};
Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

void blurPlaneWith(uint8_t* plane, int w, int h, double bx, double by, int passes, int outside) {
    if (w <= 0 || h <= 0) return;
    passes = std::clamp(passes, 1, 15);
    Box boxX, boxY;
    bool doX = makeBox(bx, boxX), doY = makeBox(by, boxY);
    if (!doX && !doY) return;
    Scratch& sc = scratch();
    std::vector<uint8_t>& line = sc.line;
    std::vector<uint8_t>& tmp = sc.rows;
    std::vector<uint32_t>& sums = sc.sums;
    if (doY) tmp.resize(size_t(w) * h);
    for (int p = 0; p < passes; ++p) {
        if (doX) {
            if (boxX.norm <= 8192) blurRows<float>(plane, w, h, boxX, outside, line, sums);
            else blurRows<double>(plane, w, h, boxX, outside, line, sums);
        }
        if (doY) {
            if (boxY.norm <= 8192) blurColumns<float>(plane, tmp.data(), w, h, boxY, outside, line, sums);
            else blurColumns<double>(plane, tmp.data(), w, h, boxY, outside, line, sums);
            std::memcpy(plane, tmp.data(), size_t(w) * h);
        }
    }
}

RT_VECTOR_CLONES void alphaRow(const uint32_t* __restrict row, uint8_t* __restrict out, int n) {
    for (int x = 0; x < n; ++x) out[x] = uint8_t(row[x] >> 24);
}

void alphaPlane(const PixelView& img, std::vector<uint8_t>& a) {
    a.resize(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) alphaRow(img.row(y), a.data() + size_t(y) * img.width, img.width);
}

RT_VECTOR_CLONES void strengthenRun(uint8_t* v, size_t n, uint32_t s) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t x = (uint32_t(v[i]) * s + 128) >> 8;
        v[i] = uint8_t(x > 255 ? 255 : x);
    }
}

RT_VECTOR_CLONES void invertRun(uint8_t* v, size_t n) {
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(255 - v[i]);
}

// Scales a plane by a strength factor, clamped to 255.
void strengthen(std::vector<uint8_t>& plane, double strength) {
    if (strength == 1.0) return;
    if (!(strength > 0)) {
        std::fill(plane.begin(), plane.end(), 0);
        return;
    }
    // Beyond 256 every cover of at least 1 saturates already.
    uint32_t s = uint32_t(std::lround(std::min(strength, 256.0) * 256.0));
    strengthenRun(plane.data(), plane.size(), s);
}

enum class GlowMode {
    Outer,          // the glow behind the object
    OuterKnockout,  // the glow alone, cut out where the object is
    OuterHidden,    // the glow alone (a shadow of a hidden object)
    Inner,          // the glow inside the object, over it
    InnerAlone,     // the glow inside the object, without it
};

// One row of the combination of the source with a coloured cover `g`.
// The four channels of a row apart (b, g, r, a planes) and back together
// (colours clamped to the alpha, to stay premultiplied).
RT_VECTOR_CLONES void splitRow(const uint32_t* __restrict row, uint8_t* __restrict b, uint8_t* __restrict g,
                               uint8_t* __restrict r, uint8_t* __restrict a, int n) {
    for (int x = 0; x < n; ++x) {
        const uint32_t p = row[x];
        b[x] = uint8_t(p);
        g[x] = uint8_t(p >> 8);
        r[x] = uint8_t(p >> 16);
        a[x] = uint8_t(p >> 24);
    }
}

RT_VECTOR_CLONES void joinRow(uint32_t* __restrict row, const uint8_t* __restrict b, const uint8_t* __restrict g,
                              const uint8_t* __restrict r, const uint8_t* __restrict a, int n) {
    for (int x = 0; x < n; ++x) {
        const uint32_t al = a[x];
        row[x] = al << 24 | std::min<uint32_t>(r[x], al) << 16 | std::min<uint32_t>(g[x], al) << 8 |
                 std::min<uint32_t>(b[x], al);
    }
}

// The channels back together as they are.
RT_VECTOR_CLONES void packRow(uint32_t* __restrict row, const uint8_t* __restrict b, const uint8_t* __restrict g,
                              const uint8_t* __restrict r, const uint8_t* __restrict a, int n) {
    for (int x = 0; x < n; ++x)
        row[x] = uint32_t(a[x]) << 24 | uint32_t(r[x]) << 16 | uint32_t(g[x]) << 8 | uint32_t(b[x]);
}

// Every product below is at most 255 * 255, so the arithmetic stays in 16
// bits: twice the lanes of 32-bit code.
inline uint16_t mul255(uint16_t a, uint16_t b) {
    uint16_t v = uint16_t(a * b + 128);
    return uint16_t((v + (v >> 8)) >> 8);
}

// One row, on the channels apart (each an 8-bit plane), so that the
// compiler keeps 16 lanes of 16 bits busy.
template <GlowMode mode>
RT_ROW_LOOP void compositeRow(const uint8_t* __restrict gl, uint8_t* __restrict a, uint8_t* __restrict r,
                              uint8_t* __restrict g, uint8_t* __restrict b, int n, uint16_t cr, uint16_t cg,
                              uint16_t cb, uint16_t al) {
    for (int x = 0; x < n; ++x) {
        const uint16_t sa = a[x], sr = r[x], sg = g[x], sb = b[x];
        uint16_t ga = mul255(gl[x], al);
        uint16_t oa, orr, og, ob;
        if constexpr (mode == GlowMode::Outer || mode == GlowMode::OuterKnockout || mode == GlowMode::OuterHidden) {
            if constexpr (mode == GlowMode::OuterKnockout) ga = mul255(ga, uint16_t(255 - sa));
            const uint16_t pr = mul255(cr, ga), pg = mul255(cg, ga), pb = mul255(cb, ga);
            if constexpr (mode != GlowMode::Outer) {
                oa = ga, orr = pr, og = pg, ob = pb;
            } else {
                // source over glow
                const uint16_t inv = uint16_t(255 - sa);
                oa = uint16_t(sa + mul255(ga, inv));
                orr = uint16_t(sr + mul255(pr, inv));
                og = uint16_t(sg + mul255(pg, inv));
                ob = uint16_t(sb + mul255(pb, inv));
            }
        } else {
            // glow inside the source's alpha, on top of it
            const uint16_t k = mul255(ga, sa);
            if constexpr (mode == GlowMode::InnerAlone) {
                oa = k, orr = mul255(cr, k), og = mul255(cg, k), ob = mul255(cb, k);
            } else {
                const uint16_t inv = uint16_t(255 - ga);
                oa = sa;
                orr = uint16_t(mul255(sr, inv) + mul255(cr, k));
                og = uint16_t(mul255(sg, inv) + mul255(cg, k));
                ob = uint16_t(mul255(sb, inv) + mul255(cb, k));
            }
        }
        a[x] = uint8_t(oa);
        r[x] = uint8_t(orr);
        g[x] = uint8_t(og);
        b[x] = uint8_t(ob);
    }
}

// The cloned row of each mode.
RT_VECTOR_CLONES void compositeRowAs(GlowMode mode, const uint8_t* __restrict gl, uint8_t* __restrict a,
                                     uint8_t* __restrict r, uint8_t* __restrict g, uint8_t* __restrict b, int n,
                                     uint16_t cr, uint16_t cg, uint16_t cb, uint16_t al) {
    switch (mode) {
    case GlowMode::Outer: compositeRow<GlowMode::Outer>(gl, a, r, g, b, n, cr, cg, cb, al); return;
    case GlowMode::OuterKnockout: compositeRow<GlowMode::OuterKnockout>(gl, a, r, g, b, n, cr, cg, cb, al); return;
    case GlowMode::OuterHidden: compositeRow<GlowMode::OuterHidden>(gl, a, r, g, b, n, cr, cg, cb, al); return;
    case GlowMode::Inner: compositeRow<GlowMode::Inner>(gl, a, r, g, b, n, cr, cg, cb, al); return;
    case GlowMode::InnerAlone: compositeRow<GlowMode::InnerAlone>(gl, a, r, g, b, n, cr, cg, cb, al); return;
    }
}

#ifdef RT_PIXELOPS_X86
#define RT_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// mul255 on sixteen 16-bit lanes: (v + (v >> 8)) >> 8 of v = a b + 128 is
// the high half of v 257, one multiply instead of two shifts and an add.
RT_AVX2_INLINE __m256i mul255x16(__m256i a, __m256i b) {
    const __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(v, _mm256_set1_epi16(257));
}

// Source over glow for four pixels in 16-bit lanes.
RT_AVX2_INLINE __m256i outerOver(__m256i s16, __m256i g16, __m256i a16, __m256i alpha, __m256i colour) {
    const __m256i ga = mul255x16(g16, alpha);
    const __m256i p = mul255x16(colour, ga);
    return _mm256_add_epi16(s16, mul255x16(p, _mm256_sub_epi16(_mm256_set1_epi16(255), a16)));
}

// The glow behind the object, eight pixels at a time on the pixels as they
// lie (each pixel's four channels side by side in 16-bit lanes), with the
// arithmetic of compositeRow<GlowMode::Outer>. Returns how many it did.
__attribute__((target("avx2"))) int compositeOuterAvx2(uint32_t* row, const uint8_t* gl, int n, uint16_t cr,
                                                       uint16_t cg, uint16_t cb, uint16_t al) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi16(short(al));
    // Colour per channel in the order b, g, r, a (a: 255, so that the
    // glow's own alpha comes out of the same product).
    const __m256i colour =
        _mm256_setr_epi16(short(cb), short(cg), short(cr), 255, short(cb), short(cg), short(cr), 255, short(cb),
                          short(cg), short(cr), 255, short(cb), short(cg), short(cr), 255);
    // Each pixel's alpha byte spread over its four bytes.
    const __m256i spreadAlpha = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3, 7,
                                                 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const __m256i spreadByte = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 0, 0, 0, 0, 4, 4, 4,
                                                4, 8, 8, 8, 8, 12, 12, 12, 12);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        int64_t g8;
        std::memcpy(&g8, gl + x, 8);
        const __m256i g = _mm256_shuffle_epi8(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(g8)), spreadByte);
        const __m256i a = _mm256_shuffle_epi8(src, spreadAlpha);
        const __m256i lo = outerOver(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(g, zero),
                                     _mm256_unpacklo_epi8(a, zero), alpha, colour);
        const __m256i hi = outerOver(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(g, zero),
                                     _mm256_unpackhi_epi8(a, zero), alpha, colour);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
    }
    return x;
}

// greyRow eight pixels at a time: each pixel's weighted sum from two
// multiply-adds of its 16-bit channels; returns how many it did. The
// weights must fit 16 bits.
__attribute__((target("avx2"))) int greyAvx2(uint32_t* row, int n, int c0, int c1, int c2) {
    const __m256i weights = _mm256_setr_epi16(short(c2), short(c1), short(c0), 0, short(c2), short(c1), short(c0), 0,
                                              short(c2), short(c1), short(c0), 0, short(c2), short(c1), short(c0), 0);
    const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi32(2048);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        // Pixels 0, 1 | 4, 5 and 2, 3 | 6, 7: their sums come back in order.
        const __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi8(p, zero), weights);
        const __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi8(p, zero), weights);
        __m256i v = _mm256_srai_epi32(_mm256_add_epi32(_mm256_hadd_epi32(lo, hi), half), 12);
        const __m256i a = _mm256_srli_epi32(p, 24);
        v = _mm256_min_epi32(_mm256_max_epi32(v, zero), a);
        v = _mm256_or_si256(_mm256_or_si256(v, _mm256_slli_epi32(v, 8)), _mm256_slli_epi32(v, 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_or_si256(v, _mm256_slli_epi32(a, 24)));
    }
    return x;
}

// Eight pixels put over eight with the source's inverse alpha given in
// the 16-bit lanes each channel takes after unpacking (the low four and
// the high four pixels' halves).
RT_AVX2_INLINE __m256i overBy(__m256i s, __m256i d, __m256i inverseLo, __m256i inverseHi) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = mul255x16(_mm256_unpacklo_epi8(d, zero), inverseLo);
    const __m256i hi = mul255x16(_mm256_unpackhi_epi8(d, zero), inverseHi);
    return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), s);
}

// Eight pixels of overRowLoop in 16-bit lanes (the source already faded).
RT_AVX2_INLINE __m256i overEight(__m256i s, __m256i d) {
    // Each pixel's inverse alpha spread over the four 16-bit lanes its
    // channels take after unpacking: pixels 0, 1 of each half, then 2, 3.
    const __m256i spreadLo = _mm256_setr_epi8(3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128, 7, -128, 7, -128, 3,
                                              -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128, 7, -128, 7, -128);
    const __m256i spreadHi =
        _mm256_setr_epi8(11, -128, 11, -128, 11, -128, 11, -128, 15, -128, 15, -128, 15, -128, 15, -128, 11, -128, 11,
                         -128, 11, -128, 11, -128, 15, -128, 15, -128, 15, -128, 15, -128);
    const __m256i inverse = _mm256_xor_si256(s, _mm256_set1_epi8(-1));
    return overBy(s, d, _mm256_shuffle_epi8(inverse, spreadLo), _mm256_shuffle_epi8(inverse, spreadHi));
}

RT_AVX2_INLINE __m256i fadeEight(__m256i s, __m256i by) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(mul255x16(_mm256_unpacklo_epi8(s, zero), by),
                               mul255x16(_mm256_unpackhi_epi8(s, zero), by));
}

// overRowLoop eight pixels at a time in 16-bit lanes, the last few through
// masked loads and stores.
__attribute__((target("avx2"))) void overAvx2(const uint32_t* src, uint32_t* dst, int n, uint32_t fade) {
    const __m256i by = _mm256_set1_epi16(short(fade));
    const __m256i alphaBits = _mm256_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        // Eight transparent pixels leave the destination as it is, eight
        // opaque ones (not faded) replace it: what the arithmetic gives.
        if (_mm256_testz_si256(s, alphaBits)) continue;
        if (fade == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBits), alphaBits)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
            continue;
        }
        if (fade != 255) s = fadeEight(s, by);
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), overEight(s, d));
    }
    if (x < n) {
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + x), mask);
        if (fade != 255) s = fadeEight(s, by);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + x), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + x), mask, overEight(s, d));
    }
}

// copyPixelRun 32 pixels a loop, then eight at a time, the last few by
// the C library.
__attribute__((target("avx2"))) void copyAvx2(const uint32_t* src, uint32_t* dst, int n) {
    int x = 0;
    for (; x + 32 <= n; x += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x + 8));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x + 16));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x + 24));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x + 8), b);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x + 16), c);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x + 24), d);
    }
    for (; x + 8 <= n; x += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x)));
    if (x < n) std::memcpy(dst + x, src + x, size_t(n - x) * 4);
}

// mul255x16 with cairo's span rounding (a bias of 127).
RT_AVX2_INLINE __m256i mulSpans16(__m256i a, __m256i b) {
    const __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(127));
    return _mm256_mulhi_epu16(v, _mm256_set1_epi16(257));
}

// A colour through the coverage of eight pixels (eight bytes), with
// coverPixels's arithmetic in 16-bit lanes: an opaque colour blended by the
// coverage with cairo's span rounding (a bias of 127), a translucent one
// taken through it with pixman's and put over. Any coverage, none and full
// included, gives what the pixel by pixel code gives.
RT_AVX2_INLINE __m256i coverEight(const uint8_t* coverage, __m256i colour, bool opaque, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    int64_t eight;
    std::memcpy(&eight, coverage, 8);
    // Each pixel's coverage in its four bytes, then in the 16-bit lanes
    // its channels take after unpacking (pixels 0, 1 | 4, 5 and 2, 3 | 6, 7).
    const __m256i spread =
        _mm256_mullo_epi32(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight)), _mm256_set1_epi32(0x01010101));
    const __m256i mLo = _mm256_unpacklo_epi8(spread, zero), mHi = _mm256_unpackhi_epi8(spread, zero);
    const __m256i cLo = _mm256_unpacklo_epi8(colour, zero), cHi = _mm256_unpackhi_epi8(colour, zero);
    if (opaque) {
        const __m256i full = _mm256_set1_epi16(255);
        const __m256i lo = _mm256_add_epi16(mulSpans16(cLo, mLo),
                                            mulSpans16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, mLo)));
        const __m256i hi = _mm256_add_epi16(mulSpans16(cHi, mHi),
                                            mulSpans16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, mHi)));
        return _mm256_packus_epi16(lo, hi);
    }
    return overEight(_mm256_packus_epi16(mul255x16(cLo, mLo), mul255x16(cHi, mHi)), d);
}

// Eight pixels under a colour at full coverage: the colour itself when it
// is opaque, else put over them (overEight with the colour's inverse alpha,
// the same in every lane, made once).
RT_AVX2_INLINE void fullEight(uint32_t* dst, __m256i colour, bool opaque, __m256i inverse) {
    auto* at = reinterpret_cast<__m256i*>(dst);
    if (opaque) {
        _mm256_storeu_si256(at, colour);
        return;
    }
    _mm256_storeu_si256(at, overBy(colour, _mm256_loadu_si256(at), inverse, inverse));
}

// coverPixels eight pixels at a time: blocks of no coverage are passed
// over, blocks of full coverage filled or put over whole (thirty-two at a
// time inside a panel); the last few through masked loads and stores.
__attribute__((target("avx2"))) void coverAvx2(const uint8_t* coverage, uint32_t colour, uint32_t* dst, int n) {
    const bool opaque = (colour >> 24) == 255;
    const __m256i c = _mm256_set1_epi32(int(colour));
    const __m256i inverse = _mm256_set1_epi16(short(255 - (colour >> 24)));
    const __m256i full = _mm256_set1_epi8(-1);
    int x = 0;
    while (x + 8 <= n) {
        while (x + 32 <= n && _mm256_movemask_epi8(_mm256_cmpeq_epi8(
                                  _mm256_loadu_si256(reinterpret_cast<const __m256i*>(coverage + x)), full)) == -1) {
            for (int k = 0; k < 32; k += 8) fullEight(dst + x + k, c, opaque, inverse);
            x += 32;
        }
        if (x + 8 > n) break;
        uint64_t eight;
        std::memcpy(&eight, coverage + x, 8);
        if (eight == ~uint64_t(0)) {
            fullEight(dst + x, c, opaque, inverse);
        } else if (eight != 0) {
            auto* at = reinterpret_cast<__m256i*>(dst + x);
            _mm256_storeu_si256(at, coverEight(coverage + x, c, opaque, _mm256_loadu_si256(at)));
        }
        x += 8;
    }
    if (x < n) {
        // The last few coverage bytes in pieces of four, two and one: a
        // copy of a length known only here would call the C library in
        // every run (a line's edge in every row of a panel).
        uint8_t last[8] = {};
        const int k = n - x;
        const uint8_t* from = coverage + x;
        int got = 0;
        if (k & 4) {
            std::memcpy(last, from, 4);
            got = 4;
        }
        if (k & 2) {
            std::memcpy(last + got, from + got, 2);
            got += 2;
        }
        if (k & 1) last[got] = from[got];
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        int* at = reinterpret_cast<int*>(dst + x);
        _mm256_maskstore_epi32(at, mask, coverEight(last, c, opaque, _mm256_maskload_epi32(at, mask)));
    }
}

// overAvx2 sixteen pixels at a time where the processor has AVX-512, the
// last few through masked loads and stores.
#define RT_AVX512_INLINE __attribute__((target("avx512f,avx512bw"), always_inline)) inline

RT_AVX512_INLINE __m512i mul255x32(__m512i a, __m512i b) {
    const __m512i v = _mm512_add_epi16(_mm512_mullo_epi16(a, b), _mm512_set1_epi16(128));
    return _mm512_mulhi_epu16(v, _mm512_set1_epi16(257));
}

RT_AVX512_INLINE __m512i overSixteen(__m512i s, __m512i d) {
    const __m512i zero = _mm512_setzero_si512();
    // overEight's spreads in every quarter (bytes 3 or 7, 11 or 15, each
    // with a zero byte above).
    const __m512i spreadLo = _mm512_set4_epi32(int(0x80078007u), int(0x80078007u), int(0x80038003u), int(0x80038003u));
    const __m512i spreadHi = _mm512_set4_epi32(int(0x800f800fu), int(0x800f800fu), int(0x800b800bu), int(0x800b800bu));
    const __m512i inverse = _mm512_xor_si512(s, _mm512_set1_epi8(-1));
    const __m512i lo = mul255x32(_mm512_unpacklo_epi8(d, zero), _mm512_shuffle_epi8(inverse, spreadLo));
    const __m512i hi = mul255x32(_mm512_unpackhi_epi8(d, zero), _mm512_shuffle_epi8(inverse, spreadHi));
    return _mm512_adds_epu8(_mm512_packus_epi16(lo, hi), s);
}

RT_AVX512_INLINE __m512i fadeSixteen(__m512i s, __m512i by) {
    const __m512i zero = _mm512_setzero_si512();
    return _mm512_packus_epi16(mul255x32(_mm512_unpacklo_epi8(s, zero), by),
                               mul255x32(_mm512_unpackhi_epi8(s, zero), by));
}

__attribute__((target("avx512f,avx512bw"))) void overAvx512(const uint32_t* src, uint32_t* dst, int n, uint32_t fade) {
    const __m512i by = _mm512_set1_epi16(short(fade));
    const __m512i alphaBits = _mm512_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m512i s = _mm512_loadu_si512(src + x);
        // As in overAvx2: transparent pixels leave the destination, opaque
        // ones (not faded) replace it.
        if (!_mm512_test_epi32_mask(s, alphaBits)) continue;
        if (fade == 255 && _mm512_cmpeq_epi32_mask(_mm512_and_si512(s, alphaBits), alphaBits) == 0xffff) {
            _mm512_storeu_si512(dst + x, s);
            continue;
        }
        if (fade != 255) s = fadeSixteen(s, by);
        _mm512_storeu_si512(dst + x, overSixteen(s, _mm512_loadu_si512(dst + x)));
    }
    if (x < n) {
        const __mmask16 m = __mmask16((1u << (n - x)) - 1);
        __m512i s = _mm512_maskz_loadu_epi32(m, src + x);
        if (fade != 255) s = fadeSixteen(s, by);
        _mm512_mask_storeu_epi32(dst + x, m, overSixteen(s, _mm512_maskz_loadu_epi32(m, dst + x)));
    }
}

#endif

// Combines the source with a coloured glow/shadow plane `g` (0..255 cover).
void composite(const PixelView& img, const std::vector<uint8_t>& g, uint32_t color, double alpha, bool inner,
               bool knockout, bool hideObject) {
    const uint16_t cr = (color >> 16) & 0xff, cg = (color >> 8) & 0xff, cb = color & 0xff;
    const uint16_t al = uint16_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    GlowMode mode = inner ? (knockout || hideObject ? GlowMode::InnerAlone : GlowMode::Inner)
                          : (knockout     ? GlowMode::OuterKnockout
                             : hideObject ? GlowMode::OuterHidden
                                          : GlowMode::Outer);
    const size_t w = size_t(img.width);
    uint8_t pb[32], pg[32], pr[32], pa[32];
    auto each = [&]<GlowMode m>() {
        for (int y = 0; y < img.height; ++y) {
            const uint8_t* gl = g.data() + size_t(y) * w;
            uint32_t* row = img.row(y);
            // Behind the object, no glow leaves the pixels as they are: spans
            // without any are skipped (most of a label's picture).
            constexpr int kSpan = 32;
            for (int x0 = 0; x0 < img.width; x0 += kSpan) {
                const int n = std::min(kSpan, img.width - x0);
                int done = 0;
                if constexpr (m == GlowMode::Outer) {
                    if (std::all_of(gl + x0, gl + x0 + n, [](uint8_t v) { return v == 0; })) continue;
#ifdef RT_PIXELOPS_X86
                    if (pixelCodeUsesAvx2()) done = compositeOuterAvx2(row + x0, gl + x0, n, cr, cg, cb, al);
#endif
                }
                if (done == n) continue;
                splitRow(row + x0 + done, pb, pg, pr, pa, n - done);
                compositeRowAs(m, gl + x0 + done, pa, pr, pg, pb, n - done, cr, cg, cb, al);
                packRow(row + x0 + done, pb, pg, pr, pa, n - done);
            }
        }
    };
    switch (mode) {
    case GlowMode::Outer: each.template operator()<GlowMode::Outer>(); break;
    case GlowMode::OuterKnockout: each.template operator()<GlowMode::OuterKnockout>(); break;
    case GlowMode::OuterHidden: each.template operator()<GlowMode::OuterHidden>(); break;
    case GlowMode::Inner: each.template operator()<GlowMode::Inner>(); break;
    case GlowMode::InnerAlone: each.template operator()<GlowMode::InnerAlone>(); break;
    }
}

void glowLike(const PixelView& img, uint32_t color, double alpha, double bx, double by, double strength, int quality,
              bool inner, bool knockout, bool hideObject, double dx, double dy) {
    if (img.width <= 0 || img.height <= 0) return;
    std::vector<uint8_t>& plane = scratch().alpha;
    alphaPlane(img, plane);
    if (dx != 0 || dy != 0) {
        int ox = int(std::lround(dx)), oy = int(std::lround(dy));
        std::vector<uint8_t>& shifted = scratch().shifted;
        shifted.assign(plane.size(), 0);
        const int x0 = std::max(0, ox), x1 = std::min(img.width, img.width + ox);
        for (int y = 0; y < img.height; ++y) {
            int sy = y - oy;
            if (sy < 0 || sy >= img.height || x1 <= x0) continue;
            std::memcpy(&shifted[size_t(y) * img.width + x0], &plane[size_t(sy) * img.width + x0 - ox],
                        size_t(x1 - x0));
        }
        plane.swap(shifted);
    }
    if (inner) invertRun(plane.data(), plane.size());
    blurPlaneWith(plane.data(), img.width, img.height, bx, by, quality, inner ? 255 : 0);
    strengthen(plane, strength);
    composite(img, plane, color, alpha, inner, knockout, hideObject);
}

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// One row of a colour matrix without offsets or alpha terms, on
// premultiplied pixels (each result clamped to the pixel's alpha). Written
// so that the compiler can vectorise it.
RT_VECTOR_CLONES void linearRow(uint32_t* row, int n, const int* c) {
    const int c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4], c5 = c[5], c6 = c[6], c7 = c[7], c8 = c[8];
    for (int x = 0; x < n; ++x) {
        uint32_t p = row[x];
        int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        int nr = (c0 * r + c1 * g + c2 * b + 2048) >> 12;
        int ng = (c3 * r + c4 * g + c5 * b + 2048) >> 12;
        int nb = (c6 * r + c7 * g + c8 * b + 2048) >> 12;
        nr = std::min(std::max(nr, 0), a);
        ng = std::min(std::max(ng, 0), a);
        nb = std::min(std::max(nb, 0), a);
        row[x] = (uint32_t(a) << 24) | (uint32_t(nr) << 16) | (uint32_t(ng) << 8) | uint32_t(nb);
    }
}
// linearRow for a matrix whose three colour rows are the same (a grey):
// one weighted sum per pixel serves all three channels.
RT_VECTOR_CLONES void greyRow(uint32_t* row, int n, int c0, int c1, int c2) {
    for (int x = 0; x < n; ++x) {
        uint32_t p = row[x];
        int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        int v = (c0 * r + c1 * g + c2 * b + 2048) >> 12;
        v = std::min(std::max(v, 0), a);
        row[x] = (uint32_t(a) << 24) | (uint32_t(v) << 16) | (uint32_t(v) << 8) | uint32_t(v);
    }
}

// Premultiplied pixels over others, with pixman's arithmetic: each channel
// src + dst (255 - src alpha) / 255 (the quotient rounded as pixman rounds
// it), saturated; two channels at a time in the halves of a word.
// With a fading alpha below 255 the source is first taken through it
// (each channel times alpha / 255, rounded alike).
RT_VECTOR_CLONES void overRowLoop(const uint32_t* __restrict src, uint32_t* __restrict dst, int n, uint32_t fade) {
    for (int x = 0; x < n; ++x) {
        uint32_t s = src[x];
        if (fade != 255) {
            uint32_t srb = (s & 0xff00ffu) * fade + 0x800080u;
            srb = ((srb + ((srb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
            uint32_t sag = ((s >> 8) & 0xff00ffu) * fade + 0x800080u;
            sag = ((sag + ((sag >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
            s = srb | sag << 8;
        }
        const uint32_t d = dst[x], ia = 255 - (s >> 24);
        uint32_t rb = (d & 0xff00ffu) * ia + 0x800080u;
        rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        uint32_t ag = ((d >> 8) & 0xff00ffu) * ia + 0x800080u;
        ag = ((ag + ((ag >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        rb += s & 0xff00ffu;
        ag += (s >> 8) & 0xff00ffu;
        rb = (rb | (0x1000100u - ((rb >> 8) & 0xff00ffu))) & 0xff00ffu;
        ag = (ag | (0x1000100u - ((ag >> 8) & 0xff00ffu))) & 0xff00ffu;
        dst[x] = rb | ag << 8;
    }
}
// n pixels set to one value, in wide stores.
RT_VECTOR_CLONES void fillRowLoop(uint32_t* __restrict dst, int n, uint32_t value) {
    for (int x = 0; x < n; ++x) dst[x] = value;
}

// A colour over n pixels at full coverage with pixman's arithmetic (as
// overRowLoop with a source of that one colour).
RT_VECTOR_CLONES void overColourLoop(uint32_t colour, uint32_t* __restrict dst, int n) {
    const uint32_t ia = 255 - (colour >> 24), srb = colour & 0xff00ffu, sag = (colour >> 8) & 0xff00ffu;
    for (int x = 0; x < n; ++x) {
        const uint32_t d = dst[x];
        uint32_t rb = (d & 0xff00ffu) * ia + 0x800080u;
        rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        uint32_t ag = ((d >> 8) & 0xff00ffu) * ia + 0x800080u;
        ag = ((ag + ((ag >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        rb += srb;
        ag += sag;
        rb = (rb | (0x1000100u - ((rb >> 8) & 0xff00ffu))) & 0xff00ffu;
        ag = (ag | (0x1000100u - ((ag >> 8) & 0xff00ffu))) & 0xff00ffu;
        dst[x] = rb | ag << 8;
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
uint64_t mixd(uint64_t h, double d) { return mix(h, std::bit_cast<uint64_t>(d)); }

}  // namespace

void overPixels(const uint32_t* src, uint32_t* dst, int n, uint8_t alpha) {
#ifdef RT_PIXELOPS_X86
    if (pixelCodeUsesAvx512()) {
        overAvx512(src, dst, n, alpha);
        return;
    }
    if (pixelCodeUsesAvx2()) {
        overAvx2(src, dst, n, alpha);
        return;
    }
#endif
    overRowLoop(src, dst, n, alpha);
}

void copyPixelRun(const uint32_t* src, uint32_t* dst, int n) {
    if (n <= 0) return;
#ifdef RT_PIXELOPS_X86
    if (pixelCodeUsesAvx2()) {
        copyAvx2(src, dst, n);
        return;
    }
#endif
    std::memcpy(dst, src, size_t(n) * 4);
}

void fillPixels(uint32_t* dst, int n, uint32_t value) { fillRowLoop(dst, n, value); }

namespace {

// Two channels in the halves of a word times an 8-bit value over 255, as
// cairo's own span code rounds it (a bias of 127).
inline uint32_t mulSpans(uint32_t x, uint32_t a) {
    const uint32_t t = (x & 0xff00ffu) * a + 0x7f007fu;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
}
// The same with pixman's rounding (a bias of 128).
inline uint32_t mulPixman(uint32_t x, uint32_t a) {
    const uint32_t t = (x & 0xff00ffu) * a + 0x800080u;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
}
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    const uint32_t t = a + b;
    return (t | (0x1000100u - ((t >> 8) & 0xff00ffu))) & 0xff00ffu;
}
// An opaque pixel over what lies there, blended by a coverage as cairo's
// span code blends it (a colour through a shape's edge, a picture through
// a clip that cuts a pixel).
inline uint32_t blendSpans(uint32_t s, uint32_t d, uint32_t m) {
    return addSaturated(mulSpans(s, m), mulSpans(d, 255 - m)) |
           addSaturated(mulSpans(s >> 8, m), mulSpans(d >> 8, 255 - m)) << 8;
}

}  // namespace

void coverPixels(const uint8_t* coverage, uint32_t colour, uint32_t* dst, int n) {
#ifdef RT_PIXELOPS_X86
    if (pixelCodeUsesAvx2()) {
        coverAvx2(coverage, colour, dst, n);
        return;
    }
#endif
    const bool opaque = (colour >> 24) == 255;
    int x = 0;
    while (x < n) {
        const uint8_t c = coverage[x];
        if (c == 0 || c == 255) {
            // A run of no coverage or of full coverage, found eight at a time.
            const uint64_t same = c ? ~uint64_t(0) : 0;
            int end = x + 1;
            while (end + 8 <= n) {
                uint64_t eight;
                std::memcpy(&eight, coverage + end, 8);
                if (eight != same) break;
                end += 8;
            }
            while (end < n && coverage[end] == c) ++end;
            if (c == 255) {
                if (opaque) fillRowLoop(dst + x, end - x, colour);
                else overColourLoop(colour, dst + x, end - x);
            }
            x = end;
            continue;
        }
        const uint32_t m = c, d = dst[x];
        if (opaque) {
            // Cairo's span code for an opaque colour: a blend by the coverage.
            dst[x] = blendSpans(colour, d, m);
        } else {
            // Pixman's for a translucent one: the colour in the coverage, then over.
            const uint32_t srb = mulPixman(colour, m), sag = mulPixman(colour >> 8, m);
            const uint32_t ia = 255 - (sag >> 16);
            dst[x] = addSaturated(srb, mulPixman(d, ia)) | addSaturated(sag, mulPixman(d >> 8, ia)) << 8;
        }
        ++x;
    }
}

void blendColumn(const uint32_t* src, size_t srcStride, uint32_t* dst, size_t dstStride, int rows, uint8_t coverage) {
    for (int y = 0; y < rows; ++y) {
        uint32_t& d = dst[size_t(y) * dstStride];
        d = blendSpans(src[size_t(y) * srcStride], d, coverage);
    }
}

void blurPlane(uint8_t* plane, int w, int h, double blurX, double blurY, int passes) {
    blurPlaneWith(plane, w, h, blurX, blurY, passes, 0);
}

FilterExtent filterExtent(const BitmapFilter& f) {
    if (auto* g = dynamic_cast<const GlowFilter*>(&f)) {
        if (g->inner) return {};
        int q = std::clamp(g->quality, 1, 15);
        int rx = boxReach(g->blurX) * q, ry = boxReach(g->blurY) * q;
        return {rx, ry, rx, ry};
    }
    if (auto* b = dynamic_cast<const BlurFilter*>(&f)) {
        int q = std::clamp(b->quality, 1, 15);
        int rx = boxReach(b->blurX) * q, ry = boxReach(b->blurY) * q;
        return {rx, ry, rx, ry};
    }
    if (auto* d = dynamic_cast<const DropShadowFilter*>(&f)) {
        if (d->inner) return {};
        int q = std::clamp(d->quality, 1, 15);
        int rx = boxReach(d->blurX) * q, ry = boxReach(d->blurY) * q;
        double rad = d->angle * std::numbers::pi / 180.0;
        int dx = int(std::lround(d->distance * std::cos(rad))), dy = int(std::lround(d->distance * std::sin(rad)));
        return {rx + std::max(0, -dx), ry + std::max(0, -dy), rx + std::max(0, dx), ry + std::max(0, dy)};
    }
    return {};
}

void applyFilter(const PixelView& img, const BitmapFilter& f) {
    if (auto* m = dynamic_cast<const ColorMatrixFilter*>(&f)) applyColorMatrix(img, m->matrix);
    else if (auto* g = dynamic_cast<const GlowFilter*>(&f)) applyGlow(img, *g);
    else if (auto* b = dynamic_cast<const BlurFilter*>(&f)) applyBlur(img, b->blurX, b->blurY, b->quality);
    else if (auto* d = dynamic_cast<const DropShadowFilter*>(&f)) applyDropShadow(img, *d);
}

void applyColorMatrix(const PixelView& img, const std::array<double, 20>& m) {
    const bool keepsAlpha = m[15] == 0 && m[16] == 0 && m[17] == 0 && m[18] == 1 && m[19] == 0;
    const bool noOffsets = m[4] == 0 && m[9] == 0 && m[14] == 0;
    const bool noAlphaTerms = m[3] == 0 && m[8] == 0 && m[13] == 0;
    if (keepsAlpha && noOffsets && noAlphaTerms) {
        // Linear in the colour with alpha unchanged: works on premultiplied
        // values directly, each result clamped to the pixel's alpha.
        int c[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) c[i * 3 + j] = int(std::lround(m[i * 5 + j] * 4096.0));
        const bool grey = c[0] == c[3] && c[0] == c[6] && c[1] == c[4] && c[1] == c[7] && c[2] == c[5] && c[2] == c[8];
        const bool short16 = std::abs(c[0]) < 32768 && std::abs(c[1]) < 32768 && std::abs(c[2]) < 32768;
        for (int y = 0; y < img.height; ++y) {
            uint32_t* row = img.row(y);
            if (!grey) {
                linearRow(row, img.width, c);
                continue;
            }
            int done = 0;
#ifdef RT_PIXELOPS_X86
            if (short16 && pixelCodeUsesAvx2()) done = greyAvx2(row, img.width, c[0], c[1], c[2]);
#endif
            greyRow(row + done, img.width - done, c[0], c[1], c[2]);
        }
        (void)short16;
        return;
    }
    // The general matrix: each pixel unpremultiplied, multiplied in doubles
    // and premultiplied again. Pictures repeat their colours (flat fills,
    // transparent margins), so the result of each colour is kept in a small
    // table by the colour's hash and looked up before it is worked out.
    const auto transform = [&m](uint32_t p) {
        double a = A(p);
        double r = 0, g = 0, b = 0;
        if (a > 0) {
            r = R(p) * 255.0 / a;
            g = G(p) * 255.0 / a;
            b = B(p) * 255.0 / a;
        }
        double v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = m[i * 5] * r + m[i * 5 + 1] * g + m[i * 5 + 2] * b + m[i * 5 + 3] * a + m[i * 5 + 4];
        int na = clampi(int(std::lround(v[3])), 0, 255);
        auto ch = [&](double c) { return uint32_t(div255(uint32_t(clampi(int(std::lround(c)), 0, 255)) * na)); };
        return pack(uint32_t(na), ch(v[0]), ch(v[1]), ch(v[2]));
    };
    constexpr int kMemoBits = 12;
    if (int64_t(img.width) * img.height < 512) {  // fewer pixels than the table is worth
        for (int y = 0; y < img.height; ++y) {
            uint32_t* row = img.row(y);
            for (int x = 0; x < img.width; ++x) row[x] = transform(row[x]);
        }
        return;
    }
    struct Held {
        uint32_t colour = 0, result = 0;
        bool used = false;
    };
    std::vector<Held> memo(size_t(1) << kMemoBits);
    for (int y = 0; y < img.height; ++y) {
        uint32_t* row = img.row(y);
        for (int x = 0; x < img.width; ++x) {
            const uint32_t p = row[x];
            Held& held = memo[(p * 2654435761u) >> (32 - kMemoBits)];
            if (!held.used || held.colour != p) held = {p, transform(p), true};
            row[x] = held.result;
        }
    }
}

void applyColorTransform(const PixelView& img, const ColorTransform& ct) {
    std::array<double, 20> m{ct.redMultiplier,
                             0,
                             0,
                             0,
                             ct.redOffset,
                             0,
                             ct.greenMultiplier,
                             0,
                             0,
                             ct.greenOffset,
                             0,
                             0,
                             ct.blueMultiplier,
                             0,
                             ct.blueOffset,
                             0,
                             0,
                             0,
                             ct.alphaMultiplier,
                             ct.alphaOffset};
    applyColorMatrix(img, m);
}

void applyBlur(const PixelView& img, double blurX, double blurY, int quality) {
    if (img.width <= 0 || img.height <= 0) return;
    const size_t w = size_t(img.width);
    std::vector<uint8_t> planes[4];
    for (auto& p : planes) p.resize(w * img.height);
    for (int y = 0; y < img.height; ++y)
        splitRow(img.row(y), planes[0].data() + y * w, planes[1].data() + y * w, planes[2].data() + y * w,
                 planes[3].data() + y * w, img.width);
    for (auto& p : planes) blurPlaneWith(p.data(), img.width, img.height, blurX, blurY, quality, 0);
    for (int y = 0; y < img.height; ++y)
        joinRow(img.row(y), planes[0].data() + y * w, planes[1].data() + y * w, planes[2].data() + y * w,
                planes[3].data() + y * w, img.width);
}

void applyGlow(const PixelView& img, const GlowFilter& g) {
    glowLike(img, g.color, g.alpha, g.blurX, g.blurY, g.strength, g.quality, g.inner, g.knockout, false, 0, 0);
}

void applyDropShadow(const PixelView& img, const DropShadowFilter& d) {
    double rad = d.angle * std::numbers::pi / 180.0;
    glowLike(img, d.color, d.alpha, d.blurX, d.blurY, d.strength, d.quality, d.inner, d.knockout, d.hideObject,
             d.distance * std::cos(rad), d.distance * std::sin(rad));
}

uint64_t filterHash(const BitmapFilter& f) {
    uint64_t h = 1469598103934665603ull;
    if (auto* m = dynamic_cast<const ColorMatrixFilter*>(&f)) {
        h = mix(h, 1);
        for (double v : m->matrix) h = mixd(h, v);
    } else if (auto* g = dynamic_cast<const GlowFilter*>(&f)) {
        h = mix(h, 2);
        h = mix(h, g->color);
        for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) h = mixd(h, v);
        h = mix(h, uint64_t(g->quality) * 4 + (g->inner ? 2 : 0) + (g->knockout ? 1 : 0));
    } else if (auto* b = dynamic_cast<const BlurFilter*>(&f)) {
        h = mix(h, 3);
        h = mixd(mixd(h, b->blurX), b->blurY);
        h = mix(h, uint64_t(b->quality));
    } else if (auto* d = dynamic_cast<const DropShadowFilter*>(&f)) {
        h = mix(h, 4);
        h = mix(h, d->color);
        for (double v : {d->distance, d->angle, d->alpha, d->blurX, d->blurY, d->strength}) h = mixd(h, v);
        h = mix(h, uint64_t(d->quality) * 8 + (d->inner ? 4 : 0) + (d->knockout ? 2 : 0) + (d->hideObject ? 1 : 0));
    }
    return h;
}

uint64_t colorTransformHash(const ColorTransform& ct) {
    uint64_t h = 7;
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                     ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        h = mixd(h, v);
    return h;
}

}  // namespace rt

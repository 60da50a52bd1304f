#include "rt/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "rt/render/PixelCode.h"
#include "rt/render/PixelOps.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define RT_RESAMPLE_X86 1
#endif

namespace rt {

namespace {

// Where each destination column samples: the left source pixel, the right
// one, and the right one's weight (0..64).
struct Taps {
    std::vector<int> left, right;
    std::vector<uint16_t> weight;
    // Eight columns at a time, for the vector loop: window offsets of the
    // taps and weights in the order the byte unpacking leaves the channels.
    struct Block {
        int32_t d0[8], d1[8];
        int8_t wlo[32], whi[32];  // (left, right) weight pairs per channel
        int base;
        // The left taps lie within the first eight pixels and each right tap
        // is the pixel after its left one (or weighs nothing): the right
        // pixels are the same picks from the window one pixel on.
        bool narrow;
    };
    std::vector<Block> blocks;  // the leading blocks, when they are not tight
    // The same blocks when each two neighbouring columns sample within four
    // source pixels (any scale above about a half, so every enlargement): a
    // byte shuffle of a four-pixel window gives two columns' interleaved
    // (left, right) channels at once, in the order the weights want. Vector
    // a holds columns 0, 1 | 4, 5 of a block and b holds 2, 3 | 6, 7, so
    // that packing a and b leaves the eight in order.
    struct alignas(32) Tight {
        // The byte shuffles of vectors a and b and their weights, each
        // column's pair repeated for its four channels (made from m and w
        // once with the taps, where the AVX2 loops run, so that a pass over
        // the rows only loads them).
        uint8_t ma[32], mb[32], wa[32], wb[32];
        // Of the eight columns in order: the left and right taps' offsets
        // in their windows, times four, and their weights (64 - w, w).
        uint8_t m[16], w[16];
        int32_t base[4];  // first pixels of the windows: a's lanes, then b's
        // Each vector's second window is the four pixels after its first,
        // so that one load of eight pixels fills the vector (scales from
        // about 0.8 to 1.5, the zoom tweens among them).
        bool joined;
    };
    std::vector<Tight> tight;  // the leading blocks, when every one is tight
    bool allJoined = false;    // every tight block is joined
    int tightDirect = 0;       // columns of the leading tight blocks whose windows lie inside the source row
    int direct = 0;            // columns whose windows lie inside the source row
    // Sixteen tight columns at a time where the processor has AVX-512 with
    // byte permutes: each column's (left, right) channel pairs picked from a
    // window of 32 source pixels, in the order of tight blocks (a holds
    // columns 0, 1 | 4, 5 | 8, 9 | 12, 13 and b the others).
    struct alignas(64) Wide {
        int8_t ma[64], mb[64];  // byte picks from the window's 128 bytes
        int8_t wa[64], wb[64];  // (64 - w, w) per channel
        int32_t base;           // the window's first pixel
    };
    std::vector<Wide> wide;  // the leading tight blocks in pairs, when every pair fits its window
    int wideDirect = 0;      // columns whose 32-pixel windows lie inside the source row
};

// The leading blocks: those whose taps span at most 16 pixels.
int leadingBlocks(const Taps& t, int n) {
    int count = 0;
    for (int j = 0; j + 8 <= n && t.right[size_t(j) + 7] - t.left[size_t(j)] <= 15; j += 8) ++count;
    return count;
}

// Where the pixels of window q of block bi lie: the lowest and the highest
// tap its two columns read.
std::pair<int, int> windowSpan(const Taps& t, int bi, int q) {
    static constexpr int first[4] = {0, 4, 2, 6};  // the first column of each window
    const size_t c = size_t(bi * 8 + first[q]);
    auto last = [&](size_t k) { return t.weight[k] == 0 ? t.left[k] : t.right[k]; };
    return {t.left[c], std::max(last(c), last(c + 1))};
}

// The first `count` blocks as tight ones; false, and none, when one is not.
bool makeTight(Taps& t, int count) {
    t.tight.resize(size_t(count));
    static constexpr int first[4] = {0, 4, 2, 6};  // the first column of each window
    for (int bi = 0; bi < count; ++bi) {
        Taps::Tight& g = t.tight[size_t(bi)];
        // Each window starts at its first column's left tap, unless both
        // windows of each vector fit in eight pixels in a row: then a
        // vector's first window starts where its eight do (at most three
        // pixels before its left tap) and the second four pixels on.
        g.joined = true;
        for (int q = 0; q < 4; q += 2) {
            const auto [lo0, hi0] = windowSpan(t, bi, q);
            const auto [lo1, hi1] = windowSpan(t, bi, q + 1);
            const int start = std::min(lo0, lo1 - 4);
            if (start >= 0 && start >= hi0 - 3 && start >= hi1 - 7) {
                g.base[q] = start;
                g.base[q + 1] = start + 4;
            } else {
                g.joined = false;
            }
        }
        if (!g.joined)
            for (int q = 0; q < 4; ++q) g.base[q] = t.left[size_t(bi * 8 + first[q])];
        for (int q = 0; q < 4; ++q) {
            const int c0 = bi * 8 + first[q];
            const int base = g.base[q];
            for (int k = 0; k < 2; ++k) {
                const size_t c = size_t(c0 + k);
                const uint64_t wt = t.weight[c];
                const int l = t.left[c] - base, r = wt == 0 ? l : t.right[c] - base;
                if (l < 0 || l > 3 || r > 3) {
                    t.tight.clear();
                    return false;
                }
                g.m[(first[q] + k) * 2] = uint8_t(l * 4);
                g.m[(first[q] + k) * 2 + 1] = uint8_t(r * 4);
                g.w[(first[q] + k) * 2] = uint8_t(64 - wt);
                g.w[(first[q] + k) * 2 + 1] = uint8_t(wt);
            }
        }
    }
    return true;
}

#ifdef RT_RESAMPLE_X86
// The tight blocks' shuffles and weights for vectors a and b from their
// columns' pairs: a takes the pairs of columns 0, 1 (low lane) and 4, 5
// (high lane), b those of 2, 3 and 6, 7; a column's shuffle is (l, r, l + 1,
// r + 1, ...) for its four channels.
__attribute__((target("avx2"))) void expandPicksAvx2(Taps& t) {
    const __m256i ia = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 8, 9, 8, 9, 8, 9, 8, 9, 10, 11,
                                        10, 11, 10, 11, 10, 11);
    const __m256i ib = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 12, 13, 12, 13, 12, 13, 12, 13,
                                        14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i channels = _mm256_set1_epi64x(0x0303020201010000ll);
    for (Taps::Tight& g : t.tight) {
        const __m256i m = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g.m)));
        const __m256i w = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g.w)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(g.ma), _mm256_add_epi8(_mm256_shuffle_epi8(m, ia), channels));
        _mm256_store_si256(reinterpret_cast<__m256i*>(g.mb), _mm256_add_epi8(_mm256_shuffle_epi8(m, ib), channels));
        _mm256_store_si256(reinterpret_cast<__m256i*>(g.wa), _mm256_shuffle_epi8(w, ia));
        _mm256_store_si256(reinterpret_cast<__m256i*>(g.wb), _mm256_shuffle_epi8(w, ib));
    }
}

// The tight blocks in pairs as wide ones, when each pair's taps lie within
// 32 pixels of its first; none otherwise.
void makeWide(Taps& t, int count, int srcLen) {
    t.wide.resize(size_t(count));
    for (int bi = 0; bi < count; ++bi) {
        Taps::Wide& g = t.wide[size_t(bi)];
        const int base = t.left[size_t(bi) * 16];
        g.base = base;
        for (int k = 0; k < 16; ++k) {
            // Column k goes to lane k / 4, into a when its place in the
            // lane's four is 0 or 1, as packing a and b leaves them in order.
            const int lane = k / 4, half = (k % 4) / 2, slot = lane * 2 + k % 2;
            int8_t* m = (half == 0 ? g.ma : g.mb) + slot * 8;
            int8_t* w = (half == 0 ? g.wa : g.wb) + slot * 8;
            const size_t c = size_t(bi * 16 + k);
            const int wt = t.weight[c];
            const int l = t.left[c] - base, r = wt == 0 ? l : t.right[c] - base;
            if (l > 31 || r > 31) {
                t.wide.clear();
                return;
            }
            for (int ch = 0; ch < 4; ++ch) {
                m[ch * 2] = int8_t(l * 4 + ch);
                m[ch * 2 + 1] = int8_t(r * 4 + ch);
                w[ch * 2] = int8_t(64 - wt);
                w[ch * 2 + 1] = int8_t(wt);
            }
        }
    }
    int direct = count * 16;
    while (direct > 0 && t.left[size_t(direct) - 16] + 32 > srcLen) direct -= 16;
    t.wideDirect = direct;
}
#endif

// The vector loops' descriptions of the columns: tight blocks when every
// leading block is tight, general ones otherwise.
void makeBlocks(Taps& t, int n, int srcLen) {
    t.blocks.clear();
    t.direct = n;
    while (t.direct > 0 && t.left[size_t(t.direct) - 1] + 16 > srcLen) --t.direct;
    t.direct -= t.direct % 8;
    const int count = leadingBlocks(t, n);
    t.wide.clear();
    t.wideDirect = 0;
    t.allJoined = false;
    if (makeTight(t, count)) {
        t.allJoined = std::all_of(t.tight.begin(), t.tight.end(), [](const Taps::Tight& g) { return g.joined; });
        t.tightDirect = 0;
        for (const Taps::Tight& g : t.tight) {
            // A joined block reads eight pixels from its first and third
            // windows, any other four from each.
            const bool inside = g.joined ? std::max(g.base[0], g.base[2]) + 8 <= srcLen
                                         : std::max({g.base[0], g.base[1], g.base[2], g.base[3]}) + 4 <= srcLen;
            if (!inside) break;
            t.tightDirect += 8;
        }
#ifdef RT_RESAMPLE_X86
        if (pixelCodeUsesAvx2()) expandPicksAvx2(t);
        if (pixelCodeUsesAvx512()) makeWide(t, count / 2, srcLen);
#endif
        return;
    }
    for (int j = 0; j < count * 8; j += 8) {
        const int base = t.left[size_t(j)];
        Taps::Block b;
        b.base = base;
        b.narrow = t.left[size_t(j) + 7] - base <= 7;
        for (int k = 0; k < 8; ++k) {
            const size_t c = size_t(j + k);
            b.d0[k] = t.left[c] - base;
            b.d1[k] = t.right[c] - base;
            if (t.right[c] != t.left[c] + 1 && t.weight[c] != 0) b.narrow = false;
        }
        static constexpr int lo[4] = {0, 1, 4, 5}, hi[4] = {2, 3, 6, 7};
        for (int q = 0; q < 4; ++q)
            for (int c = 0; c < 4; ++c) {
                const int wl = t.weight[size_t(j + lo[q])], wh = t.weight[size_t(j + hi[q])];
                b.wlo[(q * 4 + c) * 2] = int8_t(64 - wl);
                b.wlo[(q * 4 + c) * 2 + 1] = int8_t(wl);
                b.whi[(q * 4 + c) * 2] = int8_t(64 - wh);
                b.whi[(q * 4 + c) * 2 + 1] = int8_t(wh);
            }
        t.blocks.push_back(b);
    }
}

// Taps of the columns [from, n): column j samples source position
// (dst0 + j + 0.5 - offset) / scale - 0.5, with 6-bit weights.
void tapsScalar(Taps& t, int from, int n, int srcLen, double scale, double offset, int dst0) {
    for (int j = from; j < n; ++j) {
        // Outside [-1, srcLen] the weight does not matter: the tap is a border pixel.
        const double u = std::clamp((dst0 + j + 0.5 - offset) / scale - 0.5, -2.0, double(srcLen) + 1);
        const double cut = double(int(u));
        const double fl = cut > u ? cut - 1 : cut;  // floor
        int i = int(std::clamp(fl, -1.0, double(srcLen)));
        int w = int((u - fl) * 64.0 + 0.5);  // rounded; the fraction is never negative
        if (w == 64) {
            ++i;
            w = 0;
        }
        if (i < 0) {
            i = 0;
            w = 0;
        }
        if (i >= srcLen - 1) {
            i = srcLen - 1;
            w = 0;
        }
        t.left[size_t(j)] = i;
        t.right[size_t(j)] = std::min(i + 1, srcLen - 1);
        t.weight[size_t(j)] = uint16_t(w);
    }
}

// Two channels at a time in the halves of a 32-bit word.
inline uint32_t lerp(uint32_t p0, uint32_t p1, uint32_t w) {
    const uint32_t iw = 64 - w;
    uint32_t rb = (((p0 & 0xff00ffu) * iw + (p1 & 0xff00ffu) * w + 0x200020u) >> 6) & 0xff00ffu;
    uint32_t ag = ((((p0 >> 8) & 0xff00ffu) * iw + ((p1 >> 8) & 0xff00ffu) * w + 0x200020u) >> 6) & 0xff00ffu;
    return rb | ag << 8;
}

void acrossScalar(const uint32_t* row, const Taps& t, int from, int n, uint32_t* out) {
    for (int j = from; j < n; ++j) out[j] = lerp(row[t.left[size_t(j)]], row[t.right[size_t(j)]], t.weight[size_t(j)]);
}

#ifdef RT_RESAMPLE_X86
#define RT_AVX2 __attribute__((target("avx2"), always_inline)) inline

// The source pixels at window offsets d (0..15) of lo:hi.
RT_AVX2 __m256i pick(__m256i lo, __m256i hi, __m256i d) {
    __m256i a = _mm256_permutevar8x32_epi32(lo, d), b = _mm256_permutevar8x32_epi32(hi, d);
    return _mm256_blendv_epi8(a, b, _mm256_cmpgt_epi32(d, _mm256_set1_epi32(7)));
}

// (a (64 - w) + b w + 32) / 64 of interleaved byte pairs (a, b), with the
// weight pairs (64 - w, w): one multiply-add per 16 channels, and the
// rounded quotient as a rounded high product ((s 512 + 2^14) >> 15).
RT_AVX2 __m256i blend(__m256i pairs, __m256i weights) {
    return _mm256_mulhrs_epi16(_mm256_maddubs_epi16(pairs, weights), _mm256_set1_epi16(512));
}

// Eight destination pixels at a time from a window of 16 source pixels
// starting at the block's first left tap, for the columns [from, n); `row`
// holds the source pixels from `origin` on, with 16 more after each window.
// Returns how many columns it did (it stops at a block shrunk below half).
__attribute__((target("avx2"))) int acrossAvx2(const uint32_t* row, int origin, const Taps& t, int from, int n,
                                               uint32_t* out) {
    const int end = std::min(n - 7, int(t.blocks.size()) * 8);  // blocks start below end
    int j = from;
    for (const Taps::Block* b = t.blocks.data() + from / 8; j < end; j += 8, ++b) {
        const uint32_t* w = row + (b->base - origin);
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w));
        const __m256i d0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b->d0));
        __m256i p0, p1;
        if (b->narrow) {
            p0 = _mm256_permutevar8x32_epi32(lo, d0);
            p1 = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 1)), d0);
        } else {
            const __m256i d1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b->d1));
            const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 8));
            p0 = pick(lo, hi, d0);
            p1 = pick(lo, hi, d1);
        }
        const __m256i wlo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b->wlo));
        const __m256i whi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b->whi));
        const __m256i rlo = blend(_mm256_unpacklo_epi8(p0, p1), wlo);
        const __m256i rhi = blend(_mm256_unpackhi_epi8(p0, p1), whi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_packus_epi16(rlo, rhi));
    }
    return j - from;
}

// Eight destination pixels as 16-bit channels, in the order a tight
// block's shuffles leave them: columns 0, 1 | 4, 5 in a and 2, 3 | 6, 7 in
// b, so that packing a and b leaves the eight in order.
struct Halves {
    __m256i a, b;
};

RT_AVX2 __m256i packed(const Halves& h) { return _mm256_packus_epi16(h.a, h.b); }

// Eight pixels in order as the halves of a tight block.
RT_AVX2 Halves unpacked(__m256i p) {
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(p, zero), _mm256_unpackhi_epi8(p, zero)};
}

// A tight block's shuffles and weights with each column's pair repeated for
// its four channels, for a's lanes and b's.
struct TightPicks {
    __m256i ma, mb, wa, wb;
    // The block's windows, held apart from the table so that the rows of a
    // pass read them once.
    int32_t base[4];
    bool joined;
};

RT_AVX2 __m256i loaded(const uint8_t* p) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(p)); }

RT_AVX2 TightPicks tightPicks(const Taps::Tight& g) {
    return {loaded(g.ma), loaded(g.mb), loaded(g.wa), loaded(g.wb), {g.base[0], g.base[1], g.base[2], g.base[3]},
            g.joined};
}

// Eight destination pixels of the tight block whose picks are k from
// `row`, which holds the source pixels from `origin` on; AllJoined when the
// block is known to be joined.
template <bool AllJoined = false>
RT_AVX2 Halves tightHalves(const uint32_t* row, int origin, const TightPicks& k) {
    auto window = [&](int q) { return row + (k.base[q] - origin); };
    __m256i sa, sb;
    if (AllJoined || k.joined) {
        sa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window(0)));
        sb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window(2)));
    } else {
        sa = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(window(1)),
                                 reinterpret_cast<const __m128i*>(window(0)));
        sb = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(window(3)),
                                 reinterpret_cast<const __m128i*>(window(2)));
    }
    return {blend(_mm256_shuffle_epi8(sa, k.ma), k.wa), blend(_mm256_shuffle_epi8(sb, k.mb), k.wb)};
}

// (a (64 - w) + b w + 32) >> 6 of 16-bit channels, as a + ((b - a) w + 32)
// >> 6: the rounded high product of b - a and w 512 (w is below 64), one
// multiply per 16 channels.
RT_AVX2 __m256i mix(__m256i a, __m256i b, __m256i w512) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), w512));
}

// Eight pixels between a and b at the weight whose w 512 is given.
RT_AVX2 __m256i between(const Halves& a, const Halves& b, __m256i w512) {
    return _mm256_packus_epi16(mix(a.a, b.a, w512), mix(a.b, b.b, w512));
}

// acrossAvx2 for tight blocks: four windows of four pixels, each within the
// row or its padding.
__attribute__((target("avx2"))) int tightAvx2(const uint32_t* row, int origin, const Taps& t, int from, int n,
                                              uint32_t* out) {
    const int end = std::min(n - 7, int(t.tight.size()) * 8);
    int j = from;
    for (const Taps::Tight* g = t.tight.data() + from / 8; j < end; j += 8, ++g)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), packed(tightHalves(row, origin, tightPicks(*g))));
    return j - from;
}

// Sixteen destination pixels of a wide block, as tightHalves makes eight.
#define RT_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi"), always_inline)) inline
#define RT_AVX512_FN __attribute__((target("avx512f,avx512bw,avx512vbmi")))

RT_AVX512 __m512i blendWide(__m512i pairs, __m512i weights) {
    return _mm512_mulhrs_epi16(_mm512_maddubs_epi16(pairs, weights), _mm512_set1_epi16(512));
}

RT_AVX512 __m512i wideBlock(const uint32_t* row, const Taps::Wide& g) {
    const uint32_t* w = row + g.base;
    const __m512i lo = _mm512_loadu_si512(w), hi = _mm512_loadu_si512(w + 16);
    const __m512i pa = _mm512_permutex2var_epi8(lo, _mm512_load_si512(g.ma), hi);
    const __m512i pb = _mm512_permutex2var_epi8(lo, _mm512_load_si512(g.mb), hi);
    return _mm512_packus_epi16(blendWide(pa, _mm512_load_si512(g.wa)), blendWide(pb, _mm512_load_si512(g.wb)));
}

RT_AVX512 __m512i downWide(__m512i a, __m512i b, __m512i weights) {
    return _mm512_packus_epi16(blendWide(_mm512_unpacklo_epi8(a, b), weights),
                               blendWide(_mm512_unpackhi_epi8(a, b), weights));
}

// tightAcrossDownAvx2 over the wide blocks; returns how many columns it did.
RT_AVX512_FN int wideAcrossDown(const uint32_t* row, const Taps& t, int n, uint32_t* fresh, const uint32_t* older,
                                uint16_t w, uint32_t* out, const uint32_t* nextRow, const uint32_t* nextOut) {
    const int end = std::min(n, t.wideDirect) & ~15;
    const __m512i vw = _mm512_set1_epi16(short((w << 8) | (64 - w)));
    int j = 0;
    for (const Taps::Wide* g = t.wide.data(); j < end; j += 16, ++g) {
        _mm_prefetch(reinterpret_cast<const char*>(nextOut + j), _MM_HINT_ET0);
        _mm_prefetch(reinterpret_cast<const char*>(nextRow + g->base), _MM_HINT_T0);
        const __m512i h = wideBlock(row, *g);
        _mm512_storeu_si512(fresh + j, h);
        _mm512_storeu_si512(out + j, downWide(_mm512_loadu_si512(older + j), h, vw));
    }
    return j;
}

// tightAcrossDownRunAvx2 of two rows over the wide blocks; returns how many columns it did.
template <bool KeepA>
RT_AVX512_FN int wideAcrossDownPair(const uint32_t* rowA, const uint32_t* rowB, const Taps& t, int n, uint32_t* older,
                                    uint32_t* fresh, uint16_t wA, uint16_t wB, uint32_t* outA, uint32_t* outB,
                                    const uint32_t* nextRow, const uint32_t* nextOut) {
    const int end = std::min(n, t.wideDirect) & ~15;
    const __m512i vwA = _mm512_set1_epi16(short((wA << 8) | (64 - wA)));
    const __m512i vwB = _mm512_set1_epi16(short((wB << 8) | (64 - wB)));
    int j = 0;
    for (const Taps::Wide* g = t.wide.data(); j < end; j += 16, ++g) {
        _mm_prefetch(reinterpret_cast<const char*>(nextOut + j), _MM_HINT_ET0);
        _mm_prefetch(reinterpret_cast<const char*>(nextRow + g->base), _MM_HINT_T0);
        const __m512i a = wideBlock(rowA, *g), b = wideBlock(rowB, *g);
        const __m512i o = _mm512_loadu_si512(older + j);
        if constexpr (KeepA) _mm512_storeu_si512(fresh + j, a);
        _mm512_storeu_si512(older + j, b);
        _mm512_storeu_si512(outA + j, downWide(o, a, vwA));
        _mm512_storeu_si512(outB + j, downWide(a, b, vwB));
    }
    return j;
}

// The source row `row` interpolated across into `fresh` and, in the same
// pass, the destination row between `older` and it at weight w into out
// (and with Second, the next one, at w2, into out2), eight columns at a
// time while the windows lie inside the row (the first t.tightDirect
// columns). Returns how many columns it did; the AVX-512 loops, where they
// run, make no second row (and fetch the next rows' pixels ahead meanwhile).
// AllJoined when every tight block is.
template <bool Second, bool AllJoined>
__attribute__((target("avx2"))) int tightAcrossDownAvx2(const uint32_t* row, const Taps& t, int n, uint32_t* fresh,
                                                        const uint32_t* older, uint16_t w, uint32_t* out, uint16_t w2,
                                                        uint32_t* out2, const uint32_t* nextRow,
                                                        const uint32_t* nextOut) {
    const int end = std::min(n, t.tightDirect) & ~7;
    const __m256i vw = _mm256_set1_epi16(short(w * 512)), vw2 = _mm256_set1_epi16(short(w2 * 512));
    int j = 0;
    if constexpr (!Second)
        if (!t.wide.empty()) j = wideAcrossDown(row, t, end, fresh, older, w, out, nextRow, nextOut);
    for (const Taps::Tight* g = t.tight.data() + j / 8; j < end; j += 8, ++g) {
        const Halves h = tightHalves<AllJoined>(row, 0, tightPicks(*g));
        const Halves o = unpacked(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(older + j)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(fresh + j), packed(h));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), between(o, h, vw));
        if constexpr (Second) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out2 + j), between(o, h, vw2));
    }
    return j;
}

constexpr int kLongestRun = 8;  // rows made in one pass

// tightAcrossDownAvx2 for N destination rows (two to kLongestRun) whose second
// source rows follow each other: rows[0..N) are interpolated across in one
// pass, sharing the columns' windows, and destination row i lies between
// row i - 1 (for the first, the one in `older`) and row i at w[i], into
// outs[i]. `older` holds the first row's upper row on entry and the last
// row's interpolation on return (each column is read before it is
// written); `fresh` gets the one before the last when KeepPrev (a later row
// needs it). With Extra, outs[N] lies between the last two rows as well, at
// w[N]. AllJoined when every tight block is.
template <int N, bool KeepPrev, bool Extra, bool AllJoined>
__attribute__((target("avx2"))) int tightAcrossDownRunAvx2(const uint32_t* const* rows, const Taps& t, int n,
                                                           uint32_t* older, uint32_t* fresh, const uint16_t* w,
                                                           uint32_t* const* outs, const uint32_t* nextRow,
                                                           const uint32_t* nextOut) {
    static_assert(N >= 2 && N <= kLongestRun);
    constexpr int outputs = N + (Extra ? 1 : 0);
    const int end = std::min(n, t.tightDirect) & ~7;
    // Local copies, which the vector stores cannot be taken to change.
    const uint32_t* row[N];
    uint32_t* out[outputs];
    __m256i vw[outputs];
    for (int i = 0; i < N; ++i) row[i] = rows[i];
    for (int i = 0; i < outputs; ++i) {
        out[i] = outs[i];
        vw[i] = _mm256_set1_epi16(short(w[i] * 512));
    }
    int j = 0;
    if constexpr (N == 2 && !Extra)
        if (!t.wide.empty())
            j = wideAcrossDownPair<KeepPrev>(rows[0], rows[1], t, end, older, fresh, w[0], w[1], outs[0], outs[1],
                                             nextRow, nextOut);
    for (const Taps::Tight* g = t.tight.data() + j / 8; j < end; j += 8, ++g) {
        const TightPicks picks = tightPicks(*g);
        Halves above = unpacked(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(older + j)));
#pragma GCC unroll 8
        for (int i = 0; i < N; ++i) {
            const Halves h = tightHalves<AllJoined>(row[i], 0, picks);
            if (i == N - 2 && KeepPrev) _mm256_storeu_si256(reinterpret_cast<__m256i*>(fresh + j), packed(h));
            if (i == N - 1) _mm256_storeu_si256(reinterpret_cast<__m256i*>(older + j), packed(h));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[i] + j), between(above, h, vw[i]));
            if (Extra && i == N - 1)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[outputs - 1] + j),
                                    between(above, h, vw[outputs - 1]));
            above = h;
        }
    }
    return j;
}

// The run kernel for `count` rows.
using RunKernel = int (*)(const uint32_t* const*, const Taps&, int, uint32_t*, uint32_t*, const uint16_t*,
                          uint32_t* const*, const uint32_t*, const uint32_t*);

template <int N>
RunKernel runKernelOf(bool allJoined, bool keepPrev, bool extra) {
    static constexpr RunKernel kernels[2][2][2] = {
        {{tightAcrossDownRunAvx2<N, false, false, false>, tightAcrossDownRunAvx2<N, false, true, false>},
         {tightAcrossDownRunAvx2<N, true, false, false>, tightAcrossDownRunAvx2<N, true, true, false>}},
        {{tightAcrossDownRunAvx2<N, false, false, true>, tightAcrossDownRunAvx2<N, false, true, true>},
         {tightAcrossDownRunAvx2<N, true, false, true>, tightAcrossDownRunAvx2<N, true, true, true>}}};
    return kernels[allJoined][keepPrev][extra];
}

template <int... N>
RunKernel runKernelAmong(std::integer_sequence<int, N...>, int count, bool allJoined, bool keepPrev, bool extra) {
    static constexpr RunKernel (*const of[])(bool, bool, bool) = {runKernelOf<N + 2>...};
    return of[count - 2](allJoined, keepPrev, extra);
}

RunKernel runKernel(int count, bool allJoined, bool keepPrev, bool extra) {
    return runKernelAmong(std::make_integer_sequence<int, kLongestRun - 1>(), count, allJoined, keepPrev, extra);
}

// A destination row between two interpolated rows, 32 bytes at a time;
// returns how many bytes it did.
__attribute__((target("avx2"))) size_t downAvx2(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t n,
                                                uint16_t w) {
    const __m256i vw = _mm256_set1_epi16(short(w * 512));
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const Halves va = unpacked(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i)));
        const Halves vb = unpacked(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), between(va, vb, vw));
    }
    return i;
}

// tapsScalar four columns at a time, the same operations in the same order
// (so the same taps); returns how many columns it did.
__attribute__((target("avx2"))) int tapsAvx2(Taps& t, int n, int srcLen, double scale, double offset, int dst0) {
    const __m256d vscale = _mm256_set1_pd(scale), voffset = _mm256_set1_pd(offset), half = _mm256_set1_pd(0.5);
    const __m256d lo = _mm256_set1_pd(-2.0), hi = _mm256_set1_pd(double(srcLen) + 1), minusOne = _mm256_set1_pd(-1.0);
    const __m256d len = _mm256_set1_pd(double(srcLen)), sixtyFour = _mm256_set1_pd(64.0);
    const __m128i last = _mm_set1_epi32(srcLen - 1), zero = _mm_setzero_si128(), one = _mm_set1_epi32(1);
    const __m128i full = _mm_set1_epi32(64), step = _mm_set1_epi32(4);
    __m128i col = _mm_add_epi32(_mm_set1_epi32(dst0), _mm_setr_epi32(0, 1, 2, 3));
    int j = 0;
    for (; j + 4 <= n; j += 4, col = _mm_add_epi32(col, step)) {
        const __m256d p = _mm256_sub_pd(_mm256_add_pd(_mm256_cvtepi32_pd(col), half), voffset);
        const __m256d u = _mm256_max_pd(_mm256_min_pd(_mm256_sub_pd(_mm256_div_pd(p, vscale), half), hi), lo);
        const __m256d fl = _mm256_floor_pd(u);
        __m128i i = _mm256_cvttpd_epi32(_mm256_max_pd(_mm256_min_pd(fl, len), minusOne));
        __m128i w = _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(u, fl), sixtyFour), half));
        const __m128i up = _mm_cmpeq_epi32(w, full);
        i = _mm_sub_epi32(i, up);  // up is -1 where the weight rounded to a whole pixel
        w = _mm_andnot_si128(up, w);
        const __m128i below = _mm_cmplt_epi32(i, zero), beyond = _mm_cmpgt_epi32(i, _mm_sub_epi32(last, one));
        i = _mm_blendv_epi8(_mm_blendv_epi8(i, zero, below), last, beyond);
        w = _mm_andnot_si128(_mm_or_si128(below, beyond), w);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t.left.data() + j), i);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t.right.data() + j), _mm_min_epi32(_mm_add_epi32(i, one), last));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(t.weight.data() + j), _mm_packus_epi32(w, w));
    }
    return j;
}

#endif

void makeTaps(Taps& t, int n, int srcLen, double scale, double offset, int dst0) {
    t.left.resize(size_t(n));
    t.right.resize(size_t(n));
    t.weight.resize(size_t(n));
    int done = 0;
#ifdef RT_RESAMPLE_X86
    if (pixelCodeUsesAvx2()) done = tapsAvx2(t, n, srcLen, scale, offset, dst0);
#endif
    tapsScalar(t, done, n, srcLen, scale, offset, dst0);
}

// One source row interpolated across to the destination's columns [done, n).
void across(const uint32_t* src, int srcW, const Taps& t, int n, std::vector<uint32_t>& padded, uint32_t* out,
            int done = 0) {
#ifdef RT_RESAMPLE_X86
    if (pixelCodeUsesAvx2()) {
        // Straight from the row while the windows fit in it (16 pixels of a
        // general block, four or eight of a tight one), then from a padded
        // copy of its end.
        const int fit = t.tight.empty() ? t.direct : t.tightDirect;
        auto run = t.tight.empty() ? acrossAvx2 : tightAvx2;
        if (done < fit) done += run(src, 0, t, done, fit, out);
        if (done >= fit && done < n) {
            // A tight block's windows may start up to three pixels before its
            // first left tap.
            const int from = std::max(0, t.left[size_t(done)] - 4);
            padded.resize(size_t(srcW - from) + 16);
            std::memcpy(padded.data(), src + from, size_t(srcW - from) * 4);
            std::fill(padded.begin() + (srcW - from), padded.end(), src[srcW - 1]);
            done += run(padded.data(), from, t, done, n, out);
        }
    }
#else
    (void)padded;
    (void)srcW;
#endif
    acrossScalar(src, t, done, n, out);
}

// A destination row between two interpolated rows.
void down(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t n, uint16_t w) {
    size_t i = 0;
#ifdef RT_RESAMPLE_X86
    if (pixelCodeUsesAvx2()) i = downAvx2(a, b, out, n, w);
#endif
    const uint32_t iw = 64u - w;
    for (; i < n; ++i) out[i] = uint8_t((a[i] * iw + b[i] * w + 32) >> 6);
}

}  // namespace

void resampleBilinear(const PixelView& src, double scaleX, double offsetX, double scaleY, double offsetY,
                      const PixelView& dst, int dstX, int dstY) {
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0 || !(scaleX > 0) || !(scaleY > 0) ||
        !std::isfinite(scaleX + scaleY + offsetX + offsetY))
        return;
    thread_local Taps cols, rows;
    thread_local std::vector<uint32_t> ring[2], padded, spare;
    thread_local int ringRow[2];
    makeTaps(cols, dst.width, src.width, scaleX, offsetX, dstX);
    makeBlocks(cols, dst.width, src.width);
    makeTaps(rows, dst.height, src.height, scaleY, offsetY, dstY);
    for (auto& r : ring) r.resize(size_t(dst.width));
    ringRow[0] = ringRow[1] = -1;
    auto acrossRow = [&](int k) -> const uint32_t* {
        for (int s = 0; s < 2; ++s)
            if (ringRow[s] == k) return ring[s].data();
        // The slot of the older row goes.
        int s = ringRow[0] < ringRow[1] ? 0 : 1;
        across(src.row(k), src.width, cols, dst.width, padded, ring[s].data());
        ringRow[s] = k;
        return ring[s].data();
    };
    for (int y = 0; y < dst.height; ++y) {
        const int k0 = rows.left[size_t(y)], k1 = rows.right[size_t(y)];
        const uint16_t w = rows.weight[size_t(y)];
        uint32_t* out = dst.row(y);
        if (w == 0 || k0 == k1) {
            copyPixelRun(acrossRow(k0), out, dst.width);
            continue;
        }
        // Rows come in order, so making k1 never replaces k0's slot.
        const uint32_t* a = acrossRow(k0);
#ifdef RT_RESAMPLE_X86
        // The usual case when enlarging: k1 is new, and is interpolated
        // across in the same pass that makes the destination row.
        if (ringRow[0] != k1 && ringRow[1] != k1 && !cols.tight.empty() && pixelCodeUsesAvx2()) {
            const int s = ringRow[0] == k0 ? 1 : 0;
            uint32_t* b = ring[s].data();
            // When the next destination row lies between k1 and the row
            // after it, the new rows are made in one pass.
            auto liesBetween = [&](int r, int lo, int hi) {
                return r < dst.height && rows.left[size_t(r)] == lo && rows.right[size_t(r)] == hi &&
                       rows.weight[size_t(r)] != 0;
            };
            // Rows between the same two source rows as the row before are
            // made in the same pass, except by the AVX-512 loops.
            const bool fuse = cols.wide.empty();
            if (liesBetween(y + 1, k1, k1 + 1)) {
                // Up to kLongestRun destination rows in a row, each one source
                // row further down than the one before, are made in one pass
                // (two by the AVX-512 loops); then one more between the last
                // two source rows may be, and the row after the last made may
                // still lie there too.
                int count = 2;
                while (fuse && count < kLongestRun && liesBetween(y + count, k1 + count - 1, k1 + count)) ++count;
                const int last = k1 + count - 1;
                const bool extra = fuse && liesBetween(y + count, last - 1, last);
                const int made = count + (extra ? 1 : 0), after = y + made;
                const bool keep = after < dst.height && rows.left[size_t(after)] == last - 1;
                const uint32_t* srcRows[kLongestRun];
                uint32_t* outs[kLongestRun + 1];
                uint16_t weights[kLongestRun + 1];
                for (int i = 0; i < count; ++i) srcRows[i] = src.row(k1 + i);
                for (int i = 0; i < made; ++i) {
                    outs[i] = dst.row(y + i);
                    weights[i] = rows.weight[size_t(y + i)];
                }
                uint32_t* older = ring[1 - s].data();
                const int done = runKernel(count, cols.allJoined, keep, extra)(
                    srcRows, cols, dst.width, older, b, weights, outs, src.row(std::min(last + 1, src.height - 1)),
                    dst.row(std::min(after, dst.height - 1)));
                if (done < dst.width) {
                    // The rest of the columns row by row: the last row ends in
                    // `older` and the one before it in `b`, as in the pass.
                    const size_t rest = size_t(dst.width - done) * 4;
                    const uint32_t* above = older;
                    uint32_t* rowsMade[kLongestRun];
                    for (int i = 0; i < count; ++i) {
                        rowsMade[i] = (count - 1 - i) % 2 == 0 ? older : b;
                        if (i == 0 && rowsMade[i] == older) {
                            spare.resize(size_t(dst.width));
                            rowsMade[i] = spare.data();
                        }
                        across(srcRows[i], src.width, cols, dst.width, padded, rowsMade[i], done);
                        down(reinterpret_cast<const uint8_t*>(above + done),
                             reinterpret_cast<const uint8_t*>(rowsMade[i] + done),
                             reinterpret_cast<uint8_t*>(outs[i] + done), rest, weights[i]);
                        above = rowsMade[i];
                    }
                    if (extra)
                        down(reinterpret_cast<const uint8_t*>(rowsMade[count - 2] + done),
                             reinterpret_cast<const uint8_t*>(above + done),
                             reinterpret_cast<uint8_t*>(outs[count] + done), rest, weights[count]);
                }
                ringRow[s] = keep ? last - 1 : -1;  // without keep the slot holds only part of that row
                ringRow[1 - s] = last;
                y = after - 1;
                continue;
            }
            // The next destination row may lie between k0 and k1 as well.
            ringRow[s] = k1;
            const bool second = fuse && liesBetween(y + 1, k0, k1);
            const uint16_t w1 = second ? rows.weight[size_t(y) + 1] : 0;
            uint32_t* out1 = second ? dst.row(y + 1) : nullptr;
            const int after = y + (second ? 2 : 1);
            static constexpr decltype(&tightAcrossDownAvx2<false, false>) singles[2][2] = {
                {tightAcrossDownAvx2<false, false>, tightAcrossDownAvx2<true, false>},
                {tightAcrossDownAvx2<false, true>, tightAcrossDownAvx2<true, true>}};
            const int done = singles[cols.allJoined][second](src.row(k1), cols, dst.width, b, a, w, out, w1, out1,
                                                             src.row(std::min(k1 + 1, src.height - 1)),
                                                             dst.row(std::min(after, dst.height - 1)));
            if (done < dst.width) {
                const size_t rest = size_t(dst.width - done) * 4;
                across(src.row(k1), src.width, cols, dst.width, padded, b, done);
                down(reinterpret_cast<const uint8_t*>(a + done), reinterpret_cast<const uint8_t*>(b + done),
                     reinterpret_cast<uint8_t*>(out + done), rest, w);
                if (second)
                    down(reinterpret_cast<const uint8_t*>(a + done), reinterpret_cast<const uint8_t*>(b + done),
                         reinterpret_cast<uint8_t*>(out1 + done), rest, w1);
            }
            y = after - 1;
            continue;
        }
#endif
        const uint32_t* b = acrossRow(k1);
        down(reinterpret_cast<const uint8_t*>(a), reinterpret_cast<const uint8_t*>(b), reinterpret_cast<uint8_t*>(out),
             size_t(dst.width) * 4, w);
    }
}

}  // namespace rt

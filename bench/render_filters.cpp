// Glow, outline, blur and a tint on text-sized and object-sized images: the
// row-wise passes against the scalar code they replaced, in the same run.
// And a board's translucent window through its kept coverage (its fill and
// its line, run by run as the renderer paints them), on the AVX2 code and
// on the portable code, against a copy of the window's pixels (x_copy).
//
//   bench_render_filters --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "FrameTiming.h"
#include "ReferenceFilters.h"
#include "rt/display/BitmapData.h"
#include "rt/render/PixelCode.h"
#include "rt/render/PixelOps.h"

using namespace rt;

namespace {

// A label-like picture: strokes of opaque white on transparent.
std::vector<uint32_t> label(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h, 0);
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x)
            if ((x / 3 + y / 5) % 3 == 0 || x % 11 == 0) px[size_t(y) * w + x] = 0xffffffffu;
    return px;
}

template <class Fn>
void run(benchmark::State& state, Fn fn) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const std::vector<uint32_t> src = label(w, h);
    std::vector<uint32_t> img(src.size());
    for (auto _ : state) {
        img = src;
        fn(PixelView{img.data(), w, h, w});
        benchmark::DoNotOptimize(img.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

const GlowFilter kOutline(0x000000, 1, 1.5, 1.5, 100);
const GlowFilter kGlow(0xffcc00, 1, 8, 8, 2, 2);

void BM_Outline(benchmark::State& s) {
    run(s, [](const PixelView& v) { applyGlow(v, kOutline); });
}
void BM_OutlineBefore(benchmark::State& s) {
    run(s, [](const PixelView& v) { reference::applyGlow(v, kOutline); });
}
void BM_Glow(benchmark::State& s) {
    run(s, [](const PixelView& v) { applyGlow(v, kGlow); });
}
void BM_GlowBefore(benchmark::State& s) {
    run(s, [](const PixelView& v) { reference::applyGlow(v, kGlow); });
}
void BM_Blur(benchmark::State& s) {
    run(s, [](const PixelView& v) { applyBlur(v, 6, 6, 2); });
}
void BM_BlurBefore(benchmark::State& s) {
    run(s, [](const PixelView& v) { reference::applyBlur(v, 6, 6, 2); });
}

}  // namespace

// A rounded window's coverage as it is kept: the fill full inside, partly
// covered on its edges, the line a run of three pixels on each side of
// every row (its top and bottom rows left out for brevity), painted over a
// frame's rows.
void panel(benchmark::State& state, bool portable) {
    const int w = int(state.range(0)), h = int(state.range(1)), stride = 1280;
    std::vector<uint8_t> fill(size_t(w) * h, 255), line(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        fill[size_t(y) * w] = fill[size_t(y) * w + w - 1] = 96;
        for (int k = 0; k < 3; ++k) line[size_t(y) * w + k] = line[size_t(y) * w + w - 1 - k] = uint8_t(120 + 60 * k);
    }
    std::vector<uint32_t> frame(size_t(stride) * 720, 0xff506070u), copy(frame.size());
    const uint32_t window = 0xf51a2026u, rim = 0xff8a7a4au;  // the window's colour at 0.96, its line
    setPortablePixelCode(portable);
    const auto paint = [&] {
        for (int y = 0; y < h; ++y) {
            uint32_t* row = frame.data() + size_t(y) * stride + 411;
            const uint8_t *f = fill.data() + size_t(y) * w, *l = line.data() + size_t(y) * w;
            coverPixels(f, window, row, w);
            coverPixels(l, rim, row, 3);
            coverPixels(l + w - 3, rim, row + w - 3, 3);
        }
        benchmark::DoNotOptimize(frame.data());
    };
    const auto copyRows = [&] {
        for (int y = 0; y < h; ++y)
            std::memcpy(copy.data() + size_t(y) * stride + 411, frame.data() + size_t(y) * stride + 411, size_t(w) * 4);
        benchmark::DoNotOptimize(copy.data());
    };
    std::vector<double> paints, copies;
    for (auto _ : state) {
        double t0 = frametiming::cpuMs();
        paint();
        paints.push_back(frametiming::cpuMs() - t0);
        t0 = frametiming::cpuMs();
        copyRows();
        copies.push_back(frametiming::cpuMs() - t0);
    }
    setPortablePixelCode(false);
    const double floor = frametiming::median(copies);
    state.counters["x_copy"] = floor > 0 ? frametiming::median(paints) / floor : 0;
    state.SetItemsProcessed(state.iterations() * w * h);
}
void BM_PanelThroughCoverage(benchmark::State& s) { panel(s, false); }
void BM_PanelThroughCoveragePortable(benchmark::State& s) { panel(s, true); }

#define SIZES ->Args({120, 32})->Args({300, 300})
// The tavern's tint: offsets and an alpha row, on a picture of flat fills.
const std::array<double, 20> kTint = {0.9, 0.1, 0, 0, 12, 0.05, 0.8, 0.1, 0, -7, 0, 0.2, 0.7, 0, 30, 0, 0, 0, 0.85, 4};
void BM_Tint(benchmark::State& s) {
    run(s, [](const PixelView& v) { applyColorMatrix(v, kTint); });
}
void BM_TintBefore(benchmark::State& s) {
    run(s, [](const PixelView& v) { reference::applyColorMatrix(v, kTint); });
}

BENCHMARK(BM_Outline) SIZES;
BENCHMARK(BM_OutlineBefore) SIZES;
BENCHMARK(BM_Glow) SIZES;
BENCHMARK(BM_GlowBefore) SIZES;
BENCHMARK(BM_Blur) SIZES;
BENCHMARK(BM_BlurBefore) SIZES;
BENCHMARK(BM_Tint) SIZES;
BENCHMARK(BM_TintBefore) SIZES;
BENCHMARK(BM_PanelThroughCoverage)->Args({454, 257});
BENCHMARK(BM_PanelThroughCoveragePortable)->Args({454, 257});
BENCHMARK_MAIN();

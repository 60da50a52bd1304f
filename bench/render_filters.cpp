// Glow, outline, blur and a tint on text-sized and object-sized images: the
// row-wise passes against the scalar code they replaced, in the same run.
//
//   bench_render_filters --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <vector>

#include "ReferenceFilters.h"
#include "rt/display/BitmapData.h"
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
BENCHMARK_MAIN();

// The scenes the renderer's caches are made for, at 1280x720 with the root
// scaled by 1.5, each against its floor measured in the same run (a memcpy
// of one frame, timed after every frame; the figures are the medians):
//
// - fight: 20 units with 8-frame animations advancing every frame, 20
//   effects (6-frame clips), 20 outlined damage numbers changing every frame;
// - city: 80 animated buildings (200x200, 12 frames each, every building its
//   own frames) on a map larger than the screen, at the default budget;
// - zoom: a full-screen picture whose scale tweens every frame, also
//   against the bare resampling of the picture into the frame (the tween is
//   that resampling: x_resample; resample_x_floor is it over the memcpy);
// - map: a picture of 8.6 M pixels once scaled (too large to keep whole),
//   panned across;
// - labels: 100 outlined labels whose text changes every frame, in Chinese
//   and digits, and in Latin letters;
// - list: 2000 rows (background, icon, two texts) in a scroll rectangle,
//   scrolled every frame.
//
// The fight and the city are BenchScenes.h's, shared with the windowed
// frames of bench_render_present.
//
//   bench_render_scenes --benchmark_counters_tabular=true
//   BENCH_RENDER_PNG=/tmp bench_render_scenes   (also writes the last frames)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchScenes.h"
#include "BenchStage.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/render/Resample.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

using benchscenes::kRootScale;
using benchscenes::Scene;
using benchstage::label;
using benchstage::noise;

void run(benchmark::State& state, Scene& scene, const char* name, int warmFrames, const benchstage::Twin& twin = {}) {
    int64_t n = 0, made = 0, rebuilt = 0, hits = 0, refused = 0;
    auto renderer = benchstage::timeFrames(
        state, *scene.stage, warmFrames, scene.step, name,
        [&](const RenderStats& s) {
            ++n;
            made += s.rastersMade;
            rebuilt += s.rastersRebuilt;
            hits += s.cacheHits;
            refused += s.rastersRefused;
        },
        twin);
    const RenderStats& s = renderer->stats();
    state.counters["cache_MB"] = double(s.cacheBytes) / (1024 * 1024);
    state.counters["hits"] = n ? double(hits) / double(n) : 0;
    state.counters["made"] = n ? double(made) / double(n) : 0;
    state.counters["rebuilt"] = n ? double(rebuilt) / double(n) : 0;
    state.counters["refused"] = n ? double(refused) / double(n) : 0;
    state.counters["resampled"] = s.resampled;
}

void BM_Fight(benchmark::State& state) {
    Scene sc;
    benchscenes::fight(sc);
    run(state, sc, "fight", 20);
}

void BM_City(benchmark::State& state) {
    Scene sc;
    benchscenes::city(sc);
    run(state, sc, "city", 30);
}

void BM_ZoomTween(benchmark::State& state) {
    Scene sc;
    auto view = make<Sprite>();
    sc.root->addChild(view);
    auto pixels = noise(1280, 720, true, 11);
    auto pic = view->addChild(make<Bitmap>(pixels, true));
    pic->setPosition(-640, -360);
    view->setPosition(853 / 2.0, 240);
    sc.step = [&](int frame) {
        double t = (frame % 40) / 40.0;
        view->setScale((1.0 + 0.3 * t) / kRootScale * 1.02);  // covers the screen, zooming in
    };
    // The same pixels resampled into the frame at the scale just drawn.
    const benchstage::Twin bare{
        "resample", [&](const RenderTarget& frame) {
            const Matrix M = pic->concatenatedMatrix();
            resampleBilinear(PixelView{pixels->data(), pixels->width(), pixels->height(), pixels->width()}, M.a, M.tx,
                             M.d, M.ty, PixelView{frame.pixels, frame.width, frame.height, frame.stride / 4}, 0, 0);
            benchmark::DoNotOptimize(frame.pixels);
        }};
    run(state, sc, "zoom", 3, bare);
}

void BM_LargeMap(benchmark::State& state) {
    Scene sc;
    auto map = sc.root->addChild(make<Bitmap>(noise(2400, 1600, true, 17), true));  // 8.6 M pixels scaled
    sc.step = [&](int frame) {
        double t = (frame % 400) / 400.0;
        map->setPosition(-t * 1500, -t * 1100);  // panning across it
    };
    run(state, sc, "map", 3);
}

// 100 outlined labels, each a word and a number that changes every frame.
void changingLabels(benchmark::State& state, const std::vector<std::string>& words, const char* name) {
    Scene sc;
    sc.root->addChild(make<Bitmap>(noise(853, 480, true, 13), true));
    std::vector<std::shared_ptr<TextField>> labels;
    for (int i = 0; i < 100; ++i) {
        auto t = label(words[size_t(i) % words.size()] + " 0", 12, true);
        t->setPosition(10 + (i % 10) * 84, 10 + (i / 10) * 46);
        sc.root->addChild(t);
        labels.push_back(t);
    }
    sc.step = [&](int frame) {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(words[i % words.size()] + " " + std::to_string(frame * 13 + int(i) * 977));
    };
    run(state, sc, name, 3);
}

void BM_ChangingLabels(benchmark::State& state) { changingLabels(state, {"资源"}, "labels"); }

// Names, levels and counters as the game writes them in Latin letters.
void BM_ChangingLatinLabels(benchmark::State& state) {
    changingLabels(state, {"Gold", "Lv.", "Commander", "Wave", "HP"}, "latin-labels");
}

void BM_LongList(benchmark::State& state) {
    Scene sc;
    auto panel = make<Sprite>();
    panel->setPosition(140, 40);
    panel->setScrollRect(Rect{0, 0, 560, 400});
    sc.root->addChild(panel);
    auto rowSkin = noise(560, 44, true, 21, 0x403020);
    std::vector<std::shared_ptr<BitmapData>> icons;
    for (int i = 0; i < 20; ++i) icons.push_back(noise(36, 36, false, uint32_t(300 + i)));
    for (int r = 0; r < 2000; ++r) {
        auto row = make<Sprite>();
        row->addChild(make<Bitmap>(rowSkin, true));
        auto icon = row->addChild(make<Bitmap>(icons[size_t(r % 20)], true));
        icon->setPosition(4, 4);
        auto name = row->addChild(label("将领 " + std::to_string(r + 1), 14, false));
        name->setPosition(50, 12);
        auto value = row->addChild(label("战力 " + std::to_string(1000 + r * 37 % 9000), 14, false));
        value->setPosition(380, 12);
        row->setY(r * 46.0);
        panel->addChild(row);
    }
    sc.step = [&](int frame) {
        double y = std::fmod(frame * 3.0, 2000 * 46.0 - 400);
        panel->setScrollRect(Rect{0, y, 560, 400});
    };
    run(state, sc, "list", 3);
}

}  // namespace

BENCHMARK(BM_Fight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_City)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomTween)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangingLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangingLatinLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

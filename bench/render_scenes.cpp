// The scenes the renderer's caches are made for, at 1280x720 with the root
// scaled by 1.5, each against its floor measured in the same run (a memcpy
// of one frame, timed after every frame; the figures are the medians):
//
// - fight: 20 units with 8-frame animations advancing every frame, 20
//   effects (6-frame clips), 20 outlined damage numbers changing every frame;
// - city: 80 animated buildings (200x200, 12 frames each, every building its
//   own frames) on a map larger than the screen, at the default budget;
// - zoom: a full-screen picture whose scale tweens every frame;
// - map: a picture of 8.6 M pixels once scaled (too large to keep whole),
//   panned across;
// - labels: 100 outlined labels whose text changes every frame;
// - list: 2000 rows (background, icon, two texts) in a scroll rectangle,
//   scrolled every frame.
//
// Frames of animations are separate BitmapData marked as animation frames,
// as the widget kit's sprite sheets and bitmap clips make them.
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

#include "BenchStage.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

constexpr int kW = 1280, kH = 720;
constexpr double kRootScale = 1.5;

using benchstage::label;
using benchstage::noise;

std::shared_ptr<MovieClip> clip(int frames, int w, int h, uint32_t seed) {
    auto mc = make<MovieClip>();
    std::vector<Frame> timeline;
    for (int f = 0; f < frames; ++f) {
        auto data = noise(w, h, false, seed * 131 + uint32_t(f), 0x204000u + uint32_t(f) * 0x100810u);
        data->setCacheHint(BitmapData::CacheHint::AnimationFrame);
        Frame fr;
        fr.placements.push_back(FramePlacement(make<Bitmap>(data, true)));
        timeline.push_back(std::move(fr));
    }
    mc->setFrames(std::move(timeline));
    return mc;
}

struct Scene {
    std::shared_ptr<Stage> stage = make<Stage>(kW, kH);
    std::shared_ptr<Sprite> root = make<Sprite>();
    std::function<void(int)> step;
    Scene() {
        root->setScale(kRootScale);
        stage->addChild(root);
    }
};

void run(benchmark::State& state, Scene& scene, const char* name, int warmFrames) {
    int64_t n = 0, made = 0, rebuilt = 0, hits = 0, refused = 0;
    auto renderer =
        benchstage::timeFrames(state, *scene.stage, warmFrames, scene.step, name, [&](const RenderStats& s) {
            ++n;
            made += s.rastersMade;
            rebuilt += s.rastersRebuilt;
            hits += s.cacheHits;
            refused += s.rastersRefused;
        });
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
    sc.root->addChild(make<Bitmap>(noise(853, 480, true, 5), true));
    std::vector<std::shared_ptr<MovieClip>> clips;
    std::vector<std::shared_ptr<TextField>> numbers;
    for (int i = 0; i < 20; ++i) {
        auto unit = clip(8, 120, 120, uint32_t(i + 1));
        unit->setPosition(60 + (i % 5) * 150 + (i / 10) * 40, 60 + (i / 5) * 100);
        if (i >= 10) unit->setScaleX(-1);  // the other side faces left
        sc.root->addChild(unit);
        clips.push_back(unit);
    }
    for (int i = 0; i < 20; ++i) {
        auto fx = clip(6, 90, 90, uint32_t(100 + i));
        fx->setPosition(80 + (i % 5) * 150, 90 + (i / 5) * 100);
        fx->setAlpha(0.8);
        sc.root->addChild(fx);
        clips.push_back(fx);
    }
    for (int i = 0; i < 20; ++i) {
        auto n = label("-1234", 18, true);
        sc.root->addChild(n);
        numbers.push_back(n);
    }
    sc.step = [&](int frame) {
        for (auto& c : clips) c->advancePlayhead();
        for (size_t i = 0; i < numbers.size(); ++i) {
            int age = (frame + int(i) * 3) % 30;  // numbers rise for a second, then a new hit
            numbers[i]->setText("-" + std::to_string((frame / 30 * 37 + int(i) * 101 + age * 7) % 9000 + 100));
            numbers[i]->setPosition(70 + double(i % 5) * 150, 50 + double(i / 5) * 100 - age);
        }
    };
    run(state, sc, "fight", 20);
}

void BM_City(benchmark::State& state) {
    Scene sc;
    auto map = make<Sprite>();
    sc.root->addChild(map);
    map->addChild(make<Bitmap>(noise(853, 480, true, 9, 0x305020), true));
    std::vector<std::shared_ptr<MovieClip>> buildings;
    for (int i = 0; i < 80; ++i) {
        auto b = clip(12, 200, 200, uint32_t(1000 + i));
        b->setPosition(double(i % 10) * 220 - 40, double(i / 10) * 150 - 50);
        b->gotoAndPlay(1 + i % 12);
        map->addChild(b);
        buildings.push_back(b);
    }
    sc.step = [&](int) {
        for (auto& b : buildings) b->advancePlayhead();
    };
    run(state, sc, "city", 30);
}

void BM_ZoomTween(benchmark::State& state) {
    Scene sc;
    auto view = make<Sprite>();
    sc.root->addChild(view);
    auto pic = view->addChild(make<Bitmap>(noise(1280, 720, true, 11), true));
    pic->setPosition(-640, -360);
    view->setPosition(853 / 2.0, 240);
    sc.step = [&](int frame) {
        double t = (frame % 40) / 40.0;
        view->setScale((1.0 + 0.3 * t) / kRootScale * 1.02);  // covers the screen, zooming in
    };
    run(state, sc, "zoom", 3);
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

void BM_ChangingLabels(benchmark::State& state) {
    Scene sc;
    sc.root->addChild(make<Bitmap>(noise(853, 480, true, 13), true));
    std::vector<std::shared_ptr<TextField>> labels;
    for (int i = 0; i < 100; ++i) {
        auto t = label("资源 0", 12, true);
        t->setPosition(10 + (i % 10) * 84, 10 + (i / 10) * 46);
        sc.root->addChild(t);
        labels.push_back(t);
    }
    sc.step = [&](int frame) {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText("资源 " + std::to_string(frame * 13 + int(i) * 977));
    };
    run(state, sc, "labels", 3);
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
BENCHMARK(BM_LongList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

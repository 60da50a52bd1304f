#pragma once
// What the render benchmarks share: pictures of noise (a figure, an ellipse
// on transparent, or an opaque field), outlined labels, and the timed run of
// a stage against its floor, both measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

namespace benchstage {

// Runs the runtime's clock for `ms` in 20 ms steps, pumping each step.
inline void pumpFor(double ms) {
    for (double t = 0; t < ms; t += 20) {
        rt::Runtime::get().advance(20);
        for (int i = 0; i < 4; ++i) rt::Runtime::get().pump();
    }
}

// Loads `path` under the resource folder `root` as the asset `name`, waiting
// (a bounded number of steps) until it has loaded or failed.
inline void loadAsset(const std::string& root, rt::AssetKind kind, const std::string& name, const std::string& path) {
    auto loader = rt::AssetQueue::get().create(kind, name, rt::pathToFileUrl(root) + "/" + path);
    loader->load();
    for (int i = 0; i < 500 && !loader->completed() && !loader->failed(); ++i) pumpFor(20);
}

inline std::shared_ptr<rt::BitmapData> noise(int w, int h, bool opaque, uint32_t seed, uint32_t base = 0x202020) {
    auto b = std::make_shared<rt::BitmapData>(w, h, !opaque, 0);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            uint32_t a = 255;
            if (!opaque) {
                double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
                a = dx * dx + dy * dy < 1 ? 255 : 0;
            }
            b->setPixel32(x, y, (a << 24) | (s >> 8 & 0x3f3f3f) | base);
        }
    return b;
}

inline std::shared_ptr<rt::TextField> label(const std::string& s, double size, bool outline) {
    auto t = rt::make<rt::TextField>();
    t->setDefaultTextFormat(rt::TextFormat("宋体", size, 0xffffff));
    t->setAutoSize("left");
    t->setMouseEnabled(false);
    t->setText(s);
    if (outline) t->setFilters({std::make_shared<rt::GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    return t;
}

// What a frame is also measured against, timed after each frame like the
// floor, on the frame's own pixels: counters x_<name> (the frame over it)
// and <name>_x_floor (it over the floor).
struct Twin {
    std::string name;
    std::function<void(const rt::RenderTarget&)> run;
};

// The same frames as a window draws them: a renderer of its own drawing
// into the pixels of the frame before, only what changed (as the twin
// "update": counters x_update, update_x_floor).
inline Twin windowTwin(rt::Stage& stage) {
    struct Window {
        std::unique_ptr<rt::Renderer> renderer = rt::createCairoRenderer();
        std::vector<uint32_t> kept;
        std::vector<rt::DamageRect> changed;
    };
    auto w = std::make_shared<Window>();
    return {"update", [w, &stage](const rt::RenderTarget& t) {
                w->kept.resize(size_t(t.width) * size_t(t.height));
                w->renderer->renderUpdate(stage, rt::RenderTarget{w->kept.data(), t.width, t.height, t.width * 4},
                                          w->changed);
            }};
}

// Renders `warm` frames to warm the caches, then one frame per iteration:
// `step(frame)`, the frame timed, then the floor (copies of the frame)
// timed; on a busy machine the medians of both hold up where sums do not.
// Sets the counters ms_per_frame, floor_ms and x_floor; `afterFrame` sees
// the renderer's figures of each timed frame. BENCH_RENDER_PNG=dir writes
// the last frame as dir/<png>.png. Returns the renderer for its totals.
inline std::unique_ptr<rt::Renderer> timeFrames(benchmark::State& state, rt::Stage& stage, int warm,
                                                const std::function<void(int)>& step, const std::string& png,
                                                const std::function<void(const rt::RenderStats&)>& afterFrame = {},
                                                const Twin& twin = {}) {
    const int w = int(stage.stageWidth()), h = int(stage.stageHeight());
    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> fb(size_t(w) * size_t(h)), copy(fb.size());
    rt::RenderTarget target{fb.data(), w, h, w * 4};
    int frame = 0;
    for (int i = 0; i < warm; ++i) {
        step(frame++);
        renderer->render(stage, target);
    }
    std::vector<double> frames, floors, twins;
    for (auto _ : state) {
        step(frame++);
        const double t0 = frametiming::cpuMs();
        renderer->render(stage, target);
        frames.push_back(frametiming::cpuMs() - t0);
        floors.push_back(frametiming::copyFloorMs(fb, copy));
        if (twin.run) {
            const double t1 = frametiming::cpuMs();
            twin.run(target);
            twins.push_back(frametiming::cpuMs() - t1);
        }
        if (afterFrame) afterFrame(renderer->stats());
        benchmark::DoNotOptimize(fb.data());
    }
    if (const char* dir = std::getenv("BENCH_RENDER_PNG")) rt::writePng(std::string(dir) + "/" + png + ".png", target);
    const double floor = frametiming::median(floors), per = frametiming::median(frames);
    state.counters["ms_per_frame"] = per;
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? per / floor : 0;
    if (twin.run) {
        const double other = frametiming::median(twins);
        state.counters["x_" + twin.name] = other > 0 ? per / other : 0;
        state.counters[twin.name + "_x_floor"] = floor > 0 ? other / floor : 0;
    }
    return renderer;
}

}  // namespace benchstage

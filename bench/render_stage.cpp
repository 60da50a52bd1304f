// Renders a game-like 1280x720 stage: the root scaled by 1.5 (the 480-unit
// stage height), a scaled background wider than the screen scrolling under
// the camera, 60 walking actors (half mirrored) with outlined name labels,
// HUD panels with icons and texts, a dim mask and a board on top; then the
// same with the grey filter on the scene layer. The floor is a memcpy of
// the frame buffer, measured in the same run.
//
//   bench_render_stage --benchmark_counters_tabular=true
//   BENCH_RENDER_PNG=/tmp bench_render_stage   (also writes the last frames)
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

constexpr int kW = 1280, kH = 720;

using benchstage::label;
using benchstage::noise;

struct GameStage {
    std::shared_ptr<Stage> stage = make<Stage>(kW, kH);
    std::shared_ptr<Sprite> root = make<Sprite>(), scene = make<Sprite>();
    std::vector<std::shared_ptr<Sprite>> actors;

    GameStage() {
        root->setScale(1.5);
        stage->addChild(root);
        root->addChild(scene);
        scene->addChild(make<Bitmap>(noise(1800, 480, true, 1), true));
        std::vector<std::shared_ptr<BitmapData>> frames;
        for (int i = 0; i < 6; ++i) frames.push_back(noise(80, 120, false, 10 + i, 0x40c000u >> (4 * i) | 0x802020));
        for (int i = 0; i < 60; ++i) {
            auto a = make<Sprite>();
            auto body = make<Bitmap>(frames[i % 6], true);
            body->setPosition(-40, -120);
            if (i % 2) {
                body->setScaleX(-1);
                body->setX(40);
            }
            a->addChild(body);
            auto name = label(i % 3 ? "指挥官" + std::to_string(i) : "Commander " + std::to_string(i), 12, true);
            name->setPosition(-name->boxWidth() / 2, -140);
            a->addChild(name);
            a->setPosition(40 + (i * 97) % 1700, 200 + (i * 37) % 260);
            scene->addChild(a);
            actors.push_back(a);
        }
        // HUD: three panels with icons and texts.
        auto hud = make<Sprite>();
        root->addChild(hud);
        auto icon = noise(40, 40, false, 99);
        for (int p = 0; p < 3; ++p) {
            auto panel = make<Sprite>();
            panel->graphics().beginFill(0x000000, 0.55);
            panel->graphics().drawRoundRect(0, 0, 250, 60, 14);
            panel->graphics().endFill();
            panel->setPosition(8 + p * 270, 6);
            for (int k = 0; k < 4; ++k) {
                auto b = make<Bitmap>(icon, true);
                b->setPosition(6 + k * 60, 10);
                panel->addChild(b);
                auto t = label(std::to_string(1000 * (k + 1)), 12, true);
                t->setPosition(10 + k * 60, 40);
                panel->addChild(t);
            }
            hud->addChild(panel);
        }
        auto dim = make<Shape>();
        dim->graphics().beginFill(0x000000, 0.5);
        dim->graphics().drawRect(0, 0, kW / 1.5, 480);
        dim->graphics().endFill();
        root->addChild(dim);
        // The board: a framed picture with a title, rows of text, buttons.
        auto board = make<Sprite>();
        board->addChild(make<Bitmap>(noise(560, 340, true, 7), true));
        auto title = label("<b>将领</b>", 20, true);
        title->setHtmlText("<b>将领</b>");
        title->setPosition(250, 8);
        board->addChild(title);
        for (int r = 0; r < 8; ++r) {
            auto row =
                label("第" + std::to_string(r + 1) + "行 攻击 1234 防御 567 等级 " + std::to_string(r + 20), 14, false);
            row->setPosition(30, 50 + r * 32);
            board->addChild(row);
        }
        for (int b = 0; b < 3; ++b) {
            auto btn = make<Sprite>();
            btn->graphics().beginFill(0x8a5a20);
            btn->graphics().drawRoundRect(0, 0, 100, 32, 10);
            btn->graphics().endFill();
            btn->setPosition(60 + b * 160, 296);
            btn->addChild(label("确定", 16, true));
            board->addChild(btn);
        }
        board->setPosition((kW / 1.5 - 560) / 2, 70);
        root->addChild(board);
    }

    void step(int frame) {
        // The camera scrolls, the actors walk (whole and half units).
        scene->setX(-double(frame % 600));
        for (size_t i = 0; i < actors.size(); ++i) actors[i]->setX(actors[i]->x() + ((i + frame) % 2 ? 1.0 : -0.5));
    }
};

void run(benchmark::State& state, bool grey) {
    GameStage g;
    if (grey)
        g.scene->setFilters({std::make_shared<ColorMatrixFilter>(std::array<double, 20>{
            0.3086, 0.9, 0.082, 0, 0, 0.3086, 0.9, 0.082, 0, 0, 0.3086, 0.9, 0.082, 0, 0, 0, 0, 0, 1, 0})});
    auto renderer = benchstage::timeFrames(
        state, *g.stage, 3, [&](int frame) { g.step(frame); }, grey ? "stage-grey" : "stage");
    const RenderStats& s = renderer->stats();
    state.counters["blits"] = s.blits;
    state.counters["resampled"] = s.resampled;
    state.counters["groups_redrawn"] = s.groupsRendered;
    state.counters["cache_MB"] = double(s.cacheBytes) / (1024 * 1024);
}

void BM_FrameBufferCopy(benchmark::State& state) {
    std::vector<uint32_t> a(size_t(kW) * kH, 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

void BM_GameStage(benchmark::State& state) { run(state, false); }
void BM_GameStageGreyScene(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_FrameBufferCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStageGreyScene)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// Costs of the runtime's hot paths: event dispatch along a display path, a
// frame with many enterFrame listeners, and timers on the manual clock.
#include <benchmark/benchmark.h>

#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

using namespace rt;

static void BM_BubblingDispatchDepth10(benchmark::State& state) {
    auto root = make<Sprite>();
    std::shared_ptr<Sprite> cur = root;
    int hits = 0;
    for (int i = 0; i < 10; ++i) {
        auto c = make<Sprite>();
        cur->addChild(c);
        cur->addEventListener("tap", [&](Event&) { ++hits; });
        cur = c;
    }
    for (auto _ : state) {
        Event e("tap", true);
        cur->dispatchEvent(e);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BubblingDispatchDepth10);

static void BM_FrameWithEnterFrameListeners(benchmark::State& state) {
    Runtime::get().reset();
    std::vector<std::shared_ptr<Sprite>> actors;
    int64_t ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto s = make<Sprite>();
        s->addEventListener(Event::ENTER_FRAME, [&ticks](Event&) { ++ticks; });
        actors.push_back(s);
    }
    for (auto _ : state) Runtime::get().runFrame();
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEnterFrameListeners)->Arg(100)->Arg(1000);

// The same listeners on actors inside a scene tree, as on a field.
static void BM_FrameWithEnterFrameListenersOnStage(benchmark::State& state) {
    Runtime::get().reset();
    auto stage = make<Stage>(1280, 720);
    auto layer = make<Sprite>();
    auto scene = make<Sprite>();
    stage->addChild(layer);
    layer->addChild(scene);
    int64_t ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto s = make<Sprite>();
        s->addEventListener(Event::ENTER_FRAME, [&ticks](Event&) { ++ticks; });
        scene->addChild(s);
    }
    for (auto _ : state) Runtime::get().runFrame();
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEnterFrameListenersOnStage)->Arg(1000);

static void BM_IntervalsOneSecond(benchmark::State& state) {
    Runtime::get().reset();
    int64_t fired = 0;
    std::vector<TimeoutId> ids;
    for (int i = 0; i < state.range(0); ++i) ids.push_back(setInterval([&] { ++fired; }, 33 + i % 7));
    for (auto _ : state) Runtime::get().advance(1000);
    for (auto id : ids) clearInterval(id);
    state.counters["fires/s"] = benchmark::Counter(double(fired), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IntervalsOneSecond)->Arg(20)->Arg(200);

static void BM_PointerHitTest(benchmark::State& state) {
    Runtime::get().reset();
    auto stage = make<Stage>(1280, 720);
    for (int i = 0; i < 200; ++i) {
        auto s = make<Sprite>();
        auto sh = make<Shape>();
        sh->graphics().beginFill(0xff);
        sh->graphics().drawRect(0, 0, 40, 40);
        s->addChild(sh);
        s->setPosition((i * 37) % 1240, (i * 53) % 680);
        stage->addChild(s);
    }
    double x = 0;
    for (auto _ : state) {
        x = x > 1270 ? 0 : x + 7;
        benchmark::DoNotOptimize(stage->hitTarget(x, 300));
    }
}
BENCHMARK(BM_PointerHitTest);

BENCHMARK_MAIN();

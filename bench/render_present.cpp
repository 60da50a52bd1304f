// A windowed frame's processor time under SDL's dummy video driver, in the
// city and in a fight (BenchScenes.h): the stage drawn and shown by the
// window (SdlPlatform::showFrame) against the drawing alone (a second copy
// of the scene, stepped alike, drawn by a renderer of its own into pixels
// of its own, in the same iteration); what showing costs is the
// difference. Each frame is also
// shown the way frames were shown before the window drew into its own
// surface (the whole frame copied into a streaming texture that SDL's
// renderer then draws), for comparison. Last, a frame in which nothing
// changed, against the floor (a copy of the frame's pixels).
//
//   bench_render_present --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "BenchScenes.h"
#include "FrameTiming.h"
#include "rt/core/Settings.h"
#include "rt/platform/Platform.h"
#include "rt/platform/SdlPlatform.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

using benchscenes::kH;
using benchscenes::kW;

std::unique_ptr<SdlPlatform> window(const char* present) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Settings::get().set("platform.present", present);
    auto p = SdlPlatform::create(kW, kH, "bench");
    Settings::get().set("platform.present", "auto");
    return p;
}

// The way frames were shown before: the whole frame copied into a
// streaming texture, which the renderer draws and presents.
struct CopyThroughTexture {
    SDL_Window* window = SDL_CreateWindow("before", 0, 0, kW, kH, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
    ~CopyThroughTexture() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    void show(const std::vector<uint32_t>& frame) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            for (int y = 0; y < kH; ++y)
                std::memcpy(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch), &frame[size_t(y) * kW],
                            size_t(kW) * 4);
            SDL_UnlockTexture(texture);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
};

void windowed(benchmark::State& state, void (*build)(benchscenes::Scene&), int warm) {
    auto platform = window("auto");
    if (!platform) {
        state.SkipWithError("no window under the dummy video driver");
        return;
    }
    Platform::install(platform.get());
    {
        benchscenes::Scene sc(std::static_pointer_cast<Stage>(platform->stage()->shared_from_this())), twin;
        build(sc);
        build(twin);
        auto alone = createCairoRenderer();
        std::vector<uint32_t> fb(size_t(kW) * kH), copy(fb.size());
        const RenderTarget target{fb.data(), kW, kH, kW * 4};
        CopyThroughTexture before;
        int frame = 0;
        for (int i = 0; i < warm; ++i) {
            sc.step(frame);
            twin.step(frame++);
            platform->showFrame();
            alone->render(*twin.stage, target);
        }
        std::vector<double> shown, drawn, copied, floors;
        for (auto _ : state) {
            sc.step(frame);
            twin.step(frame++);
            const double t0 = frametiming::cpuMs();
            platform->showFrame();
            const double t1 = frametiming::cpuMs();
            alone->render(*twin.stage, target);
            const double t2 = frametiming::cpuMs();
            before.show(fb);
            const double t3 = frametiming::cpuMs();
            shown.push_back(t1 - t0);
            drawn.push_back(t2 - t1);
            copied.push_back(t3 - t2);
            floors.push_back(frametiming::copyFloorMs(fb, copy));
        }
        const double show = frametiming::median(shown), draw = frametiming::median(drawn);
        state.counters["frame_ms"] = show;
        state.counters["draw_ms"] = draw;
        state.counters["floor_ms"] = frametiming::median(floors);
        state.counters["present_x_draw"] = draw > 0 ? (show - draw) / draw : 0;
        state.counters["before_x_draw"] = draw > 0 ? frametiming::median(copied) / draw : 0;
        state.counters["into_surface"] = platform->drawsIntoWindowSurface() ? 1 : 0;
    }
    Platform::install(nullptr);
}

void BM_WindowedCity(benchmark::State& state) { windowed(state, benchscenes::city, 30); }
void BM_WindowedFight(benchmark::State& state) { windowed(state, benchscenes::fight, 20); }

// The city at rest: nothing changed since the last frame.
void BM_UnchangedFrame(benchmark::State& state) {
    auto platform = window("auto");
    if (!platform) {
        state.SkipWithError("no window under the dummy video driver");
        return;
    }
    Platform::install(platform.get());
    {
        benchscenes::Scene sc(std::static_pointer_cast<Stage>(platform->stage()->shared_from_this()));
        benchscenes::city(sc);
        for (int frame = 0; frame < 5; ++frame) {
            sc.step(frame);
            platform->showFrame();
        }
        platform->showFrame();
        std::vector<uint32_t> fb(size_t(kW) * kH, 0xff102030), copy(fb.size());
        std::vector<double> frames, floors;
        for (auto _ : state) {
            const double t0 = frametiming::cpuMs();
            platform->showFrame();
            frames.push_back(frametiming::cpuMs() - t0);
            floors.push_back(frametiming::copyFloorMs(fb, copy));
        }
        const double per = frametiming::median(frames), floor = frametiming::median(floors);
        state.counters["frame_ms"] = per;
        state.counters["floor_ms"] = floor;
        state.counters["x_floor"] = floor > 0 ? per / floor : 0;
        state.counters["unchanged"] = platform->screen().renderer().stats().unchanged ? 1 : 0;
    }
    Platform::install(nullptr);
}

}  // namespace

BENCHMARK(BM_WindowedCity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowedFight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

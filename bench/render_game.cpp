// The frames a player sees, from res/: the client against the test
// server's demo scenario on a headless 1280x720 screen, driven by an input
// script as the main road drives it, and at three places every frame drawn
// whole against its floor (a memcpy of the frame) measured in the same run,
// and drawn as a window draws it (over the frame before, only what changed):
//
// - the city as the player enters it (the commander, the HUD, the NPCs);
// - the heaviest board: the talent board over the rank and team boards;
// - a fight on gate 5's field (the line-up, units, effects and numbers).
//
// The game runs on its own clock: every timed frame is one frame of the
// game (its timers, tweens and clips advanced) and then its drawing.
//
//   bench_render_game --benchmark_counters_tabular=true
//   BENCH_RENDER_PNG=/tmp bench_render_game   (also writes the last frames)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "RoadFixture.h"
#include "rt/core/Runtime.h"

namespace {

// The road's fixture, opened once for the run: the servers, the boot, the
// login and the entry, then the scripts that lead to each place.
class GameRoad : public boottest::RoadFixture {
public:
    void TestBody() override {}
    void open() {
        SetUp();
        startRoad("demo.json");
    }
    void close() { TearDown(); }
    bool play(const std::string& script, double seconds) {
        runScript(
            script, [](const std::string&) { return true; }, seconds);
        return !::testing::Test::HasFatalFailure();
    }
    rt::Stage& stage() { return *platform.stage(); }
};

GameRoad& road() {
    static auto* game = [] {
        auto* g = new GameRoad;
        g->open();
        return g;
    }();
    return *game;
}

// Where the road stands: each benchmark plays what leads from the place
// before to its own, once.
enum class Place { Start, City, Board, Fight };
Place at = Place::Start;

bool reach(Place place) {
    // The demo's timed pushes (passers-by, value pushes, the world buffs)
    // come on the server's real-time timer up to 10 s after the entry, the
    // last one op 421: the timed frames start once all have come, so that
    // every run times the same city.
    static const char* const kToCity = "waitfor 60000 entered the city\nwaitfor 600000 消息头:1a5\nwait 3000\n";
    static const char* const kToBoard =
        "tap name teamBtn\nwait 2500\ntap design 295 132\nwait 2500\ntap name talentLogo\nwait 2500\n";
    static const std::string kToFight = std::string("tap name closeBtn\nwait 800\ntap name closeBtn\nwait 800\n") +
                                        "tap name closeBtn\nwait 1000\n" + boottest::kCityToGate5 +
                                        "wait 3000\nkey 39 3000\nwaitfor 20000 消息头:301\nwait 1000\n";
    while (at != place) {
        if (at == Place::Fight) return false;  // the road does not lead back
        const Place next = Place(int(at) + 1);
        const bool arrived = next == Place::City    ? road().play(kToCity, 120)
                             : next == Place::Board ? road().play(kToBoard, 60)
                                                    : road().play(kToFight, 120);
        if (!arrived) return false;
        at = next;
    }
    return true;
}

void run(benchmark::State& state, Place place, const char* name) {
    if (!reach(place)) {
        state.SkipWithError("the road did not reach its place");
        return;
    }
    rt::Runtime& runtime = rt::Runtime::get();
    const double frameMs = 1000.0 / runtime.frameRate();
    // The same frames as a window draws them (counters x_update, update_x_floor).
    const benchstage::Twin update = benchstage::windowTwin(road().stage());
    benchstage::timeFrames(
        state, road().stage(), 10,
        [&](int) {
            runtime.pump();  // what the servers sent
            runtime.advance(frameMs);
        },
        name, {}, update);
}

void BM_RealCity(benchmark::State& state) { run(state, Place::City, "game-city"); }
void BM_RealBoard(benchmark::State& state) { run(state, Place::Board, "game-board"); }
void BM_RealFight(benchmark::State& state) { run(state, Place::Fight, "game-fight"); }

}  // namespace

// In the road's order; a fixed number of frames each, so that the fight is
// still on when its frames are timed.
BENCHMARK(BM_RealCity)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_RealBoard)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_RealFight)->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (at != Place::Start) road().close();
    return 0;
}

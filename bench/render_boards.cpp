// The boards of the scenario roads, from res/: the client against the test
// servers playing each road's scenario on a headless 1280x720 screen, driven
// by the road's own input script up to the picture of the board, and then
// every frame drawn whole against its floor (a memcpy of the frame) measured
// in the same run, and drawn as a window draws it (over the frame before,
// only what changed: x_update, update_x_floor):
//
// - the tavern (tavern.json: the tinted girl, the cup, the glowing buttons);
// - combat power with the workshop's mining tab and its question over it
//   (power.json: two boards under a dialog);
// - the corps base's result board (corpsbase.json);
// - the world boss's revive question and its result board (worldboss.json);
// - the activity centre's sign-in tab (activity.json);
// - the auto-fight board over the field its commander walks by himself
//   (autofight.json: the field scrolls under the board every frame).
//
// The game runs on its own clock: every timed frame is one frame of the
// game (its timers, tweens and clips advanced) and then its drawing. The
// counters `kept`, `solid` and `occluded` are the medians of the runs of
// children each frame copied from their kept pixels, of the rectangles of
// one colour (veils, panels) it blended straight, and of the objects and
// operations it left out under a later opaque window or drew only around it.
//
//   bench_render_boards --benchmark_counters_tabular=true
//   BENCH_RENDER_PNG=/tmp bench_render_boards   (also writes the last frames)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "RoadFixture.h"
#include "rt/core/Runtime.h"

namespace {

// One scenario's road, opened when its first board is asked for and closed
// when a board of another scenario is.
class BoardRoad : public boottest::RoadFixture {
public:
    explicit BoardRoad(const std::string& input) : script_(scenarioScript(input)) {}
    void TestBody() override {}
    void open(const std::string& scenario) {
        SetUp();
        startRoad(scenario);
    }
    void close() { TearDown(); }
    // Plays on to the end of the first line further on that holds `line`.
    bool playTo(const std::string& line) {
        const std::string part = script_.upTo(line);
        if (part.empty()) return false;
        runScript(
            part, [](const std::string&) { return true; }, 600);
        return !::testing::Test::HasFatalFailure();
    }
    rt::Stage& stage() { return *platform.stage(); }

private:
    testsupport::ScriptParts script_;
};

struct Board {
    const char* scenario;
    const char* input;
    const char* line;  // the script's line that shows the board
    const char* png;
    // Played to its line again for every repetition: what is timed ends
    // (the commander's walk reaches the monsters, and the fight begins).
    bool again = false;
};

struct Current {
    std::unique_ptr<BoardRoad> road;
    std::string scenario, line;
    bool broken = false;
};
Current current;

BoardRoad* reach(const Board& b) {
    if (current.scenario != b.scenario || (b.again && current.line == b.line)) {
        if (current.road) current.road->close();
        current = {};
        current.scenario = b.scenario;
        current.road = std::make_unique<BoardRoad>(b.input);
        current.road->open(b.scenario);
    }
    if (current.broken) return nullptr;
    if (current.line != b.line) {
        if (!current.road->playTo(b.line)) {
            current.broken = true;
            return nullptr;
        }
        current.line = b.line;
    }
    return current.road.get();
}

void run(benchmark::State& state, const Board& b) {
    BoardRoad* road = reach(b);
    if (!road) {
        state.SkipWithError("the road did not reach its board");
        return;
    }
    rt::Runtime& runtime = rt::Runtime::get();
    const double frameMs = 1000.0 / runtime.frameRate();
    std::vector<double> kept, solid, occluded;
    benchstage::timeFrames(
        state, road->stage(), 10,
        [&](int) {
            runtime.pump();  // what the servers sent
            runtime.advance(frameMs);
        },
        b.png,
        [&](const rt::RenderStats& s) {
            kept.push_back(s.compositesKept);
            solid.push_back(s.solidRects);
            occluded.push_back(s.occluded);
        },
        benchstage::windowTwin(road->stage()));
    state.counters["kept"] = frametiming::median(kept);
    state.counters["solid"] = frametiming::median(solid);
    state.counters["occluded"] = frametiming::median(occluded);
}

const Board kTavern{"tavern.json", "tavern.input", "play-tavern-board.png", "board-tavern"};
const Board kPowerAsk{"power.json", "power.input", "play-power-ask.png", "board-power-ask"};
const Board kCorpsBaseResult{"corpsbase.json", "corpsbase.input", "play-corpsbase-result.png",
                             "board-corpsbase-result"};
const Board kWorldBossRevive{"worldboss.json", "worldboss.input", "play-worldboss-revive.png",
                             "board-worldboss-revive"};
const Board kWorldBossResult{"worldboss.json", "worldboss.input", "play-worldboss-result.png",
                             "board-worldboss-result"};
const Board kSignIn{"activity.json", "activity.input", "play-activity-signin.png", "board-signin"};
const Board kAutoFight{"autofight.json", "autofight.input", "play-autofight-walk.png", "board-autofight", true};

void BM_Tavern(benchmark::State& state) { run(state, kTavern); }
void BM_PowerAsk(benchmark::State& state) { run(state, kPowerAsk); }
void BM_CorpsBaseResult(benchmark::State& state) { run(state, kCorpsBaseResult); }
void BM_WorldBossRevive(benchmark::State& state) { run(state, kWorldBossRevive); }
void BM_WorldBossResult(benchmark::State& state) { run(state, kWorldBossResult); }
void BM_SignIn(benchmark::State& state) { run(state, kSignIn); }
void BM_AutoFight(benchmark::State& state) { run(state, kAutoFight); }

}  // namespace

// In the roads' order (the world boss's two boards on one road); a fixed
// number of frames each, so that every board is still up when its frames
// are timed.
BENCHMARK(BM_Tavern)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_PowerAsk)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_CorpsBaseResult)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WorldBossRevive)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WorldBossResult)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_AutoFight)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (current.road) current.road->close();
    return 0;
}

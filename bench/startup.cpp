// The game's start: `game --headless --frames 1 --draw-frames` (the
// launcher's first frame with its splash, drawn as a window draws it)
// against its floor, a program on the same drawing libraries (SDL, cairo,
// pango) that draws one frame and ends (tools/startfloor). Both are started
// as processes of this build folder in each iteration, one after the
// other; the figures are the medians of their wall times and of their
// processor times (user and system), and the ratios of those medians. The
// splash's decoded copy is made before the timing, in a storage folder of
// the benchmark's own that is removed at the end.
//
//   bench_startup --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    bool ok = false;
};

// Starts the program with its output dropped and waits for its end.
Run run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run out;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            out.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        }
    }
    out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    return out;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_Startup(benchmark::State& state) {
    testsupport::TempDir storage("bench-startup");
    const std::vector<std::string> game = {
        GAME_PROGRAM, "--headless", "--frames", "1", "--draw-frames", "--set", "io.storageFolder=" + storage.path()};
    const std::vector<std::string> floor = {FLOOR_PROGRAM};
    // The splash's copy, and both programs' files in the page cache.
    if (!run(game).ok || !run(floor).ok) {
        state.SkipWithError("the game or the floor does not start");
        return;
    }
    std::vector<double> floorWall, floorCpu, gameWall, gameCpu;
    for (auto _ : state) {
        const Run f = run(floor);
        const Run g = run(game);
        if (!f.ok || !g.ok) {
            state.SkipWithError("the game or the floor failed");
            return;
        }
        floorWall.push_back(f.wallMs);
        floorCpu.push_back(f.cpuMs);
        gameWall.push_back(g.wallMs);
        gameCpu.push_back(g.cpuMs);
        state.SetIterationTime(g.wallMs / 1e3);
    }
    const double fw = median(floorWall), fc = median(floorCpu), gw = median(gameWall), gc = median(gameCpu);
    state.counters["floor_ms"] = fw;
    state.counters["game_ms"] = gw;
    state.counters["floor_cpu_ms"] = fc;
    state.counters["game_cpu_ms"] = gc;
    state.counters["x_floor"] = fw > 0 ? gw / fw : 0;
    state.counters["cpu_x_floor"] = fc > 0 ? gc / fc : 0;
}
BENCHMARK(BM_Startup)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

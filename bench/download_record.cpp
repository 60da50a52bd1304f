// Start-up against a long download record: the downloader matches every
// entry of the asset list against the record before it fetches anything.
// The floor is the least that work can cost: reading the record file and
// putting each of its entries into a hash set. Both grow linearly with the
// number of entries (60,000 is a full device of the game's assets).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "TempDir.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"
#include "tool/loader/LoadServicesForMobile.h"

namespace {

void quiet(const std::string&) {}

std::vector<std::string> entries(size_t n) {
    std::vector<std::string> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back("assets/image/scene" + std::to_string(i % 97) + "/tile" + std::to_string(i) + ".png?v=3");
    return out;
}

// A device folder whose record holds every entry.
struct Device {
    explicit Device(const std::vector<std::string>& list) {
        std::string record;
        for (auto& e : list) record += e + "@";
        rt::Folders::setUser(dir.path());
        LoadServicesForMobile::resetResFile();
        rt::writeTextFile(rt::joinPath(LoadServicesForMobile::resFile(), LoadServicesForMobile::PROGRESS_FILE), record);
        recordPath = rt::joinPath(LoadServicesForMobile::resFile(), LoadServicesForMobile::PROGRESS_FILE);
    }
    ~Device() {
        LoadServicesForMobile::resetResFile();
        rt::Folders::resetOverrides();
    }
    testsupport::TempDir dir{"bench-record"};
    std::string recordPath;
};

void BM_StartWithFullRecord(benchmark::State& state) {
    rt::Runtime::get().reset();
    rt::setTraceSink(quiet);
    const auto list = entries(static_cast<size_t>(state.range(0)));
    Device device(list);
    for (auto _ : state) {
        LoadServicesForMobile d;
        d.addFiles(list);
        bool done = false;
        d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
        d.start();
        if (!done) state.SkipWithError("the start fetched something");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    rt::setTraceSink(nullptr);
}
BENCHMARK(BM_StartWithFullRecord)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_FloorReadAndHashRecord(benchmark::State& state) {
    const auto list = entries(static_cast<size_t>(state.range(0)));
    Device device(list);
    for (auto _ : state) {
        auto text = rt::readTextFile(device.recordPath);
        std::unordered_set<std::string_view> seen;
        std::string_view rest = *text;
        for (size_t at; (at = rest.find('@')) != std::string_view::npos; rest.remove_prefix(at + 1))
            seen.insert(rest.substr(0, at));
        benchmark::DoNotOptimize(seen.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloorReadAndHashRecord)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

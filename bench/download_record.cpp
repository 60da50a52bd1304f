// Start-up against a long download record: the downloader matches every
// entry of the asset list against the record, and looks whether each
// recorded file is in the folder, before it fetches anything. The floor is
// the least that work can cost: reading the record file, putting each of
// its entries into a hash set and one look at each file. Both grow linearly
// with the number of entries (60,000 is a full device of the game's assets).
//
// A download of many small files from a local folder: each file is read,
// saved and recorded, and the progress file is written every 11 files. The
// floor writes the same files and nothing else; the ratio to it stays the
// same whatever the number of files, since the record is written by
// appending, not rewritten whole.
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

// A device folder whose record holds every entry, with every saved file.
struct Device {
    explicit Device(const std::vector<std::string>& list) {
        std::string record;
        for (auto& e : list) record += e + "@";
        rt::Folders::setUser(dir.path());
        LoadServicesForMobile::resetResFile();
        rt::writeTextFile(rt::joinPath(LoadServicesForMobile::resFile(), LoadServicesForMobile::PROGRESS_FILE), record);
        recordPath = rt::joinPath(LoadServicesForMobile::resFile(), LoadServicesForMobile::PROGRESS_FILE);
        for (auto& e : list) {
            saved.push_back(rt::joinPath(LoadServicesForMobile::resFile(), *LoadServicesForMobile::savedName(e)));
            rt::writeTextFile(saved.back(), "");
        }
    }
    ~Device() {
        LoadServicesForMobile::resetResFile();
        rt::Folders::resetOverrides();
    }
    testsupport::TempDir dir{"bench-record"};
    std::string recordPath;
    std::vector<std::string> saved;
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
        size_t there = 0;
        for (const auto& path : device.saved) there += rt::fileExists(path) ? 1 : 0;
        benchmark::DoNotOptimize(seen.size() + there);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloorReadAndHashRecord)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

// A source folder of n small files and the asset list naming them.
struct Source {
    explicit Source(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            list.push_back("assets/image/scene" + std::to_string(i % 97) + "/tile" + std::to_string(i) + ".txt?v=3");
            rt::writeTextFile(dir.path() + "/" + list.back().substr(0, list.back().find('?')), "tile");
        }
    }
    testsupport::TempDir dir{"bench-source"};
    std::vector<std::string> list;
};

void BM_DownloadManyLocalFiles(benchmark::State& state) {
    rt::Runtime::get().reset();
    rt::setTraceSink(quiet);
    Source source(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TempDir device{"bench-device"};
        rt::Folders::setUser(device.path());
        LoadServicesForMobile::resetResFile();
        state.ResumeTiming();
        LoadServicesForMobile d;
        d.addFiles(source.list);
        d.serverBaseUrl = rt::pathToFileUrl(source.dir.path()) + "/";
        bool done = false;
        d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
        d.start();
        while (!done) rt::Runtime::get().pump();
        state.PauseTiming();
        if (d.index() != state.range(0)) state.SkipWithError("not every file was fetched");
        LoadServicesForMobile::resetResFile();
        rt::Folders::resetOverrides();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    rt::setTraceSink(nullptr);
}
BENCHMARK(BM_DownloadManyLocalFiles)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_FloorWriteTheFiles(benchmark::State& state) {
    Source source(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TempDir device{"bench-device"};
        state.ResumeTiming();
        for (const auto& entry : source.list)
            rt::writeTextFile(device.path() + "/" + entry.substr(0, entry.find('?')), "tile");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloorWriteTheFiles)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

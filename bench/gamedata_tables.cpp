// Text table parsing, the hottest code at start-up: a generated 10 MB table
// parsed against its floor measured in the same run (the same text split
// into records and fields by memchr), the time to read every table shipped
// in res/config/, and row lookups by scan and through an index file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigTool.h"
#include "tool/TxtDataToArray.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {
const std::string kRecord = "\xC2\xA4";

// A table shaped like the item catalogue: 30 columns of ids, small numbers,
// lists and Chinese texts with bracket markup, until it reaches `bytes`.
std::string generatedTable(size_t bytes, size_t* rowsOut = nullptr) {
    std::mt19937 random(42);
    std::string text = "id";
    for (int c = 1; c < 30; ++c) text += "\tcol" + std::to_string(c);
    size_t rows = 0;
    const char* words[] = {"急救包", "野战医疗箱", "[font color='#00ff00']恢复[/font]", "钢材", "1,2,3", "", "0"};
    while (text.size() < bytes) {
        text += kRecord + std::to_string(110000000 + rows);
        for (int c = 1; c < 30; ++c) {
            text += '\t';
            if (c % 5 == 0) text += words[random() % 7];
            else text += std::to_string(random() % 100000);
        }
        ++rows;
    }
    if (rowsOut) *rowsOut = rows;
    return text;
}

const std::string& tenMegabytes() {
    static const std::string text = generatedTable(10 << 20);
    return text;
}

// The floor: the same text split into records and fields by memchr, every
// field counted and nothing kept.
size_t splitByMemchr(const std::string& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    size_t fields = 0;
    while (p < end) {
        const char* recordEnd = p;
        for (;;) {
            const void* hit = std::memchr(recordEnd, '\xC2', size_t(end - recordEnd));
            recordEnd = hit ? static_cast<const char*>(hit) : end;
            if (recordEnd == end || (recordEnd + 1 < end && recordEnd[1] == '\xA4')) break;
            ++recordEnd;
        }
        for (const char* f = p;;) {
            ++fields;
            const void* tab = std::memchr(f, '\t', size_t(recordEnd - f));
            if (!tab) break;
            f = static_cast<const char*>(tab) + 1;
        }
        p = recordEnd + 2;
    }
    return fields;
}

// The table takes its text without a copy: each parse gets a fresh copy
// made outside the timing, as the reader hands over the buffer it read the
// file into. Parse and floor are timed one after the other in each
// iteration; the figures are the medians.
void BM_ParseTable10MB(benchmark::State& state) {
    const std::string& text = tenMegabytes();
    size_t rows = 0, fields = 0;
    std::vector<double> parses, floors;
    for (auto _ : state) {
        state.PauseTiming();
        std::string owned = text;
        state.ResumeTiming();
        const double t0 = frametiming::cpuMs();
        auto table = TxtTable::parse(std::move(owned));
        const double t1 = frametiming::cpuMs();
        fields = splitByMemchr(text);
        const double t2 = frametiming::cpuMs();
        parses.push_back(t1 - t0);
        floors.push_back(t2 - t1);
        rows = table->size();
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(fields);
    }
    const double parse = frametiming::median(parses), floor = frametiming::median(floors);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["parse_ms"] = parse;
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? parse / floor : 0;
    state.counters["MB_per_s"] = parse > 0 ? double(text.size()) / 1e3 / parse : 0;
}
BENCHMARK(BM_ParseTable10MB)->Unit(benchmark::kMillisecond);

std::vector<std::string> shippedTables() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/res/config")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && name != "error.txt") files.push_back("config/" + name);
    }
    return files;
}

// Every table of res/config read from disk and parsed, with the three text
// XML files, from a cold cache.
void BM_ReadEveryShippedTable(benchmark::State& state) {
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    const auto files = shippedTables();
    size_t bytes = 0;
    for (auto _ : state) {
        ConfigCache::resetAll();
        bytes = 0;
        for (const std::string& file : files) {
            if (file.find("index.txt") != std::string::npos) {
                bytes += TxtDataToArray::getIndexContent(file)->entries().size();
            } else {
                bytes += TxtDataToArray::getContent(file)->byteSize();
            }
        }
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(InfoXmlUtild::getClientInfo(1));
        benchmark::DoNotOptimize(InfoXmlUtild::getBeforeClientInfo(5));
        benchmark::DoNotOptimize(InfoMobileXmlUtild::getClientInfo(100));
    }
    state.counters["files"] = static_cast<double>(files.size() + 3);
}
BENCHMARK(BM_ReadEveryShippedTable)->Unit(benchmark::kMicrosecond);

// Lookups in a 20,000-row table: a scan by number against the index file.
struct LookupTable {
    std::shared_ptr<const TxtTable> table;
    std::shared_ptr<const TxtIndex> index;
    size_t rows = 0;
    LookupTable() {
        const std::string text = generatedTable(3 << 20, &rows);
        table = TxtTable::parse(text);
        std::string ids;
        for (size_t i = 0; i < rows; ++i) ids += (i ? "#" : "") + std::to_string(110000000 + i);
        index = TxtIndex::parse(ids);
    }
};
const LookupTable& lookupTable() {
    static const LookupTable t;
    return t;
}

void BM_LookupByScan(benchmark::State& state) {
    const auto& t = lookupTable();
    int64_t i = 0;
    for (auto _ : state) {
        const long long id = 110000000 + static_cast<long long>((i++ * 7919) % t.rows);
        benchmark::DoNotOptimize(ConfigTool::getOneVO(*t.table, {{"id", id}}));
    }
}
BENCHMARK(BM_LookupByScan);

void BM_LookupByIndex(benchmark::State& state) {
    const auto& t = lookupTable();
    int64_t i = 0;
    for (auto _ : state) {
        const long long id = 110000000 + static_cast<long long>((i++ * 7919) % t.rows);
        benchmark::DoNotOptimize(ConfigTool::getOneVoByIndex(*t.table, {"id", id}, *t.index));
    }
}
BENCHMARK(BM_LookupByIndex);

void BM_ClientTextCached(benchmark::State& state) {
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    for (auto _ : state) benchmark::DoNotOptimize(InfoXmlUtild::getClientInfo(221));
}
BENCHMARK(BM_ClientTextCached);
}  // namespace

BENCHMARK_MAIN();

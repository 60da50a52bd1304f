// Decoding and dispatch of a stream of small incoming frames, delivered in
// chunks cut at random boundaries, with tracing off: frames and bytes per
// second, the time per frame against its floor measured in the same run (a
// CRC-32 of each frame's bytes), and the heap allocations per frame (every
// copy of a frame into a buffer of its own is one).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"

namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

// Counts every allocation of the program (the benchmark reads the count
// around its timed loop only).
void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// gcc takes the malloc under the replaced operator new for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

void quiet(const std::string&) {}

std::vector<uint8_t> makeStream(size_t frames, std::mt19937& rng) {
    // Reply entries only, so every frame ends in a notification lookup.
    std::vector<uint32_t> ops;
    for (const auto& e : PacketConst::dispatchTable())
        if (e.action == DispatchAction::Reply && e.runtime == PacketRuntimeOp::None) ops.push_back(e.value);
    std::uniform_int_distribution<size_t> pickOp(0, ops.size() - 1);
    std::uniform_int_distribution<int> bodyLen(0, 40);
    std::vector<uint8_t> out;
    for (size_t i = 0; i < frames; ++i) {
        int n = bodyLen(rng);
        uint32_t len = 2 + static_cast<uint32_t>(n);
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(len >> (8 * k)));
        uint32_t op = ops[pickOp(rng)];
        out.push_back(static_cast<uint8_t>(op));
        out.push_back(static_cast<uint8_t>(op >> 8));
        for (int k = 0; k < n; ++k) out.push_back(static_cast<uint8_t>(rng()));
    }
    return out;
}

// Nanoseconds per frame of a CRC-32 over each frame's bytes.
double crcFloorNs(const std::vector<uint8_t>& stream, size_t frames) {
    uLong sum = 0;
    const int rounds = 20;
    auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (size_t pos = 0; pos + 4 <= stream.size();) {
            size_t len = stream[pos] | stream[pos + 1] << 8 | stream[pos + 2] << 16 | size_t(stream[pos + 3]) << 24;
            sum ^= crc32(0, stream.data() + pos, static_cast<uInt>(4 + len));
            pos += 4 + len;
        }
        benchmark::DoNotOptimize(sum);
    }
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    return ns / (double(rounds) * double(frames));
}

void BM_DecodeAndDispatch(benchmark::State& state) {
    const size_t frames = static_cast<size_t>(state.range(0));
    rt::Runtime::get().reset();
    rt::Facade::getInstance().reset();
    rt::setTraceSink(quiet);
    // Throughput of the walk itself: no per-frame budget spreads it out.
    rt::Settings::get().set("net.incomingPerFrame", "1000000000");
    std::mt19937 rng(7);
    std::vector<uint8_t> stream = makeStream(frames, rng);
    std::vector<size_t> cuts;  // chunk lengths, 1 to 1500 bytes
    std::uniform_int_distribution<size_t> chunk(1, 1500);
    for (size_t pos = 0; pos < stream.size();) {
        size_t n = std::min(chunk(rng), stream.size() - pos);
        cuts.push_back(n);
        pos += n;
    }

    auto socket = std::make_shared<rt::MemorySocket>();
    auto proxy = std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket);
    rt::Facade::getInstance().registerProxy(proxy);
    double total = 0;
    uint64_t allocated = 0;
    for (auto _ : state) {
        const uint64_t a0 = allocations.load(std::memory_order_relaxed);
        auto t0 = std::chrono::steady_clock::now();
        size_t pos = 0;
        for (size_t n : cuts) {
            socket->feed(stream.data() + pos, n);
            pos += n;
        }
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        allocated += allocations.load(std::memory_order_relaxed) - a0;
    }
    double perFrame = total / (double(state.iterations()) * double(frames));
    state.counters["allocs_per_frame"] = double(allocated) / (double(state.iterations()) * double(frames));
    double floor = crcFloorNs(stream, frames);
    state.counters["ns_per_frame"] = perFrame;
    state.counters["floor_ns"] = floor;
    state.counters["x_floor"] = floor > 0 ? perFrame / floor : 0;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * frames));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    proxy->unInit();
    rt::Facade::getInstance().reset();
    rt::Settings::get().set("net.incomingPerFrame", "");
    rt::setTraceSink(nullptr);
}

}  // namespace

BENCHMARK(BM_DecodeAndDispatch)->Arg(1000)->Arg(20000);
BENCHMARK_MAIN();

// Decoding and dispatch of a stream of small incoming frames, delivered in
// chunks cut at random boundaries: frames and bytes per second.
#include <benchmark/benchmark.h>

#include <memory>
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
    for (auto _ : state) {
        size_t pos = 0;
        for (size_t n : cuts) {
            socket->feed(stream.data() + pos, n);
            pos += n;
        }
    }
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

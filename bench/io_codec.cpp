// Costs of the codec paths the protocol and the downloader lean on:
// little-endian reads and writes, CRC-32, MD5, Base64 and zlib.
#include <benchmark/benchmark.h>

#include "rt/codec/ByteArray.h"
#include "rt/codec/Digest.h"

namespace {

void BM_ByteArrayWriteRead(benchmark::State& state) {
    rt::ByteArray b;
    for (auto _ : state) {
        b.clear();
        for (int i = 0; i < 256; ++i) {
            b.writeInt(i);
            b.writeShort(static_cast<int16_t>(i));
            b.writeUTF("general");
        }
        // Reading starts where the cursor stands, so it goes back to the first byte before the
        // loop tests what is left.
        b.setPosition(0);
        int64_t sum = 0;
        // Reads must follow the write order of int, short and string; the 256 records sum to 2 *
        // 32640 + 256 * 7 = 67072.
        while (b.bytesAvailable() > 0) {
            sum += b.readInt();
            sum += b.readShort();
            sum += static_cast<int64_t>(b.readUTF().size());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ByteArrayWriteRead);

std::string payload(size_t n) {
    std::string s(n, '\0');
    // Keeps the low 8 bits, so each run gets the same bytes: i = 9 gives 279 ^ 1 = 278, stored as
    // 22.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31) ^ (i >> 3));
    return s;
}

void BM_Crc32(benchmark::State& state) {
    std::string data = payload(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rt::crc32(data));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(64)->Arg(4096);

void BM_Md5(benchmark::State& state) {
    std::string data = payload(64);
    for (auto _ : state) benchmark::DoNotOptimize(rt::md5Hex(data));
}
BENCHMARK(BM_Md5);

void BM_Base64RoundTrip(benchmark::State& state) {
    std::string data = payload(256);
    // Both directions are timed as one figure; the 256 bytes become 344 characters in between.
    for (auto _ : state) benchmark::DoNotOptimize(rt::base64Decode(rt::base64Encode(data)));
}
BENCHMARK(BM_Base64RoundTrip);

void BM_ZlibRoundTrip(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "1001\t" + std::to_string(i % 97) + "\tname\n";
    for (auto _ : state) {
        // Compression works in place, so each pass needs a fresh array, and this copy counts in
        // the time.
        rt::ByteArray b = rt::ByteArray::fromString(text);
        b.compress();
        benchmark::DoNotOptimize(b.uncompress());
    }
    // Counts the uncompressed size once per round trip.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ZlibRoundTrip);

}  // namespace
BENCHMARK_MAIN();

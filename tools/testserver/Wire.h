#pragma once
// The game protocol as the server sees it: client frames are
//   int32 length | scrambled( uint32 crc32 | uint16 op | uint32 seq | body )
// and server frames are int32 length | uint16 op | body, all little-endian.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

using Bytes = std::vector<uint8_t>;
using Key = std::array<uint8_t, 8>;

// The documented default scramble key of the client.
constexpr Key kDefaultKey = {0x3B, 0x91, 0x5E, 0xC7, 0x24, 0xA8, 0x6D, 0xF2};

std::optional<Key> parseKey(const std::string& text);
std::string toHex(const uint8_t* p, size_t n);
std::optional<Bytes> fromHex(const std::string& text);

// Entry n of the CRC-32 table: the client's sequence id of frame n mod 256.
uint32_t crcTableEntry(unsigned n);
// The index n whose entry is `id`, or -1.
int crcTableIndex(uint32_t id);

struct ClientFrame {
    uint32_t length = 0;
    uint32_t crc = 0;
    uint32_t computedCrc = 0;
    uint16_t op = 0;
    uint32_t seq = 0;
    Bytes body;
};

// `scrambled` is everything after the length field.
std::optional<ClientFrame> decodeClientFrame(const Bytes& scrambled, const Key& key);

Bytes serverFrame(uint16_t op, const Bytes& body);

void putLe(Bytes& out, uint64_t v, int n);

}  // namespace testserver

/*
 * Supplies sequence ids and checksums, and scrambles packet bytes in place with the packet's own
 * key. The ids are entries of the same compile-time table that drives the checksum, picked by the
 * shared counter spIndex. The scratch buffers are shared as well: calling a getter again empties
 * the buffer an earlier caller may still refer to.
 */
#include "GameLogic/Network/BasePacket.h"

#include "GameLogic/ClassReset.h"

namespace {

constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // A 1 shifted out folds in the key: n = 128 reaches 1 after seven shifts, and the eighth
        // makes its entry 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ BasePacket::CRC32_KEY : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

std::array<rt::ByteArray, 4>& scratch() {
    static std::array<rt::ByteArray, 4> buffers;
    return buffers;
}

rt::ByteArray& emptied(size_t n) {
    auto& b = scratch()[n];
    b.clear();
    return b;
}

}  // namespace

const std::array<uint32_t, 256>& BasePacket::crcTable() { return kCrcTable; }

uint32_t BasePacket::getSpId() {
    uint32_t id = kCrcTable[static_cast<size_t>(spIndex) & 0xFFu];
    // Wraps from 255 to 0, so ids repeat after 256 calls.
    spIndex = (spIndex + 1) & 0xFF;
    return id;
}

uint32_t BasePacket::getCRC(const uint8_t* bytes, size_t length) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t BasePacket::getCRC(const rt::ByteArray& buffer) { return getCRC(buffer.data(), buffer.length()); }

rt::ByteArray& BasePacket::encodeData(rt::ByteArray& buffer, size_t len) const {
    if (len > buffer.length()) len = buffer.length();
    uint8_t* p = buffer.data();
    // The sum wraps at 256: byte 250 plus key byte 10 is stored as 4, and decodeData turns 4 - 10
    // back into 250.
    for (size_t i = 0; i < len; ++i) p[i] = static_cast<uint8_t>(p[i] + encodeKey[i % ENCODE_KEY_LEN]);
    return buffer;
}

rt::ByteArray& BasePacket::decodeData(rt::ByteArray& buffer, size_t len) const {
    if (len > buffer.length()) len = buffer.length();
    uint8_t* p = buffer.data();
    for (size_t i = 0; i < len; ++i) p[i] = static_cast<uint8_t>(p[i] - encodeKey[i % ENCODE_KEY_LEN]);
    return buffer;
}

rt::ByteArray& BasePacket::getByteArray0() { return emptied(0); }
rt::ByteArray& BasePacket::getByteArray1() { return emptied(1); }
rt::ByteArray& BasePacket::getByteArray2() { return emptied(2); }
rt::ByteArray& BasePacket::getByteArray3() { return emptied(3); }

// One sequence counter for the whole program: a new game proper goes on
// counting. The scratch buffers are emptied at every use and hold nothing.
GAME_CLASS_RESET(BasePacket, Program) { BasePacket::spIndex = 0; }

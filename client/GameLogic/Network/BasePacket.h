#pragma once
// What outgoing and incoming packets share: the CRC-32 table and checksum,
// the program-wide sequence id counter, the additive scramble and the four
// scratch buffers.
//
// Scratch buffers 0 and 1 are used only for building outgoing frames,
// buffer 2 only by the frame reassembly of GameSock, buffer 3 is spare.
// Frames are built from inside the dispatch while the reassembly still walks
// buffer 2, so the two never share a buffer.
#include <array>
#include <cstddef>
#include <cstdint>

#include "rt/codec/ByteArray.h"

class BasePacket {
public:
    static constexpr uint32_t CRC32_KEY = 0xEDB88320u;
    static constexpr uint32_t ENCODE_KEY_LEN = 8;
    using Key = std::array<uint8_t, ENCODE_KEY_LEN>;

    // The 256 entries of the reflected CRC-32 lookup table.
    static const std::array<uint32_t, 256>& crcTable();

    // Number of outgoing frames built so far, mod 256. One counter for the
    // whole program; nothing resets it in the client (tests may).
    static inline int spIndex = 0;
    // The next sequence id (table entry spIndex) and advances the counter.
    static uint32_t getSpId();

    // Standard CRC-32 (equal to zlib's crc32 started from 0) of every byte of
    // the buffer, whatever its position.
    static uint32_t getCRC(const rt::ByteArray& buffer);
    static uint32_t getCRC(const uint8_t* bytes, size_t length);

    // Scrambles / unscrambles the first len bytes of the buffer in place
    // with this packet's key; len beyond the buffer is cut to its length.
    rt::ByteArray& encodeData(rt::ByteArray& buffer, size_t len) const;
    rt::ByteArray& decodeData(rt::ByteArray& buffer, size_t len) const;

    // Empty scratch buffer n (length 0, position 0) and return it.
    static rt::ByteArray& getByteArray0();
    static rt::ByteArray& getByteArray1();
    static rt::ByteArray& getByteArray2();
    static rt::ByteArray& getByteArray3();

    const Key& key() const { return encodeKey; }

protected:
    BasePacket() = default;
    Key encodeKey{};
};

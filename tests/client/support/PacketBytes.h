/*
 * Builds packet bodies for tests through chained calls that append to one byte vector. The integer
 * writers go through raw, which copies the value's memory as it lies, while frame puts the length
 * and op in front and packet parses that frame into a RecvPacket. Framing works on a copy, so a
 * builder can be extended and framed again.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/Network/RecvPacket.h"

static_assert(std::endian::native == std::endian::little, "the byte builder writes host order");

// Builds a body byte by byte (little-endian): a received one, wrapped in an
// incoming frame (int32 length, uint16 op, body) for RecvPacket, or the
// expected bytes of a request.
class PacketBytes {
public:
    PacketBytes& i8(int8_t v) { return raw(&v, 1); }
    PacketBytes& boolean(bool v) { return i8(v ? 1 : 0); }
    PacketBytes& i16(int16_t v) { return raw(&v, 2); }
    PacketBytes& i32(int32_t v) { return raw(&v, 4); }
    PacketBytes& text(const std::string& s) {
        // The prefix counts bytes, not characters, and must fit in 16 bits; "abc" becomes 03 00 61
        // 62 63.
        i16(static_cast<int16_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    PacketBytes& append(const PacketBytes& other) {
        bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
        return *this;
    }
    PacketBytes& append(const std::vector<uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // The server's frame of `op` with this body.
    std::vector<uint8_t> frame(uint16_t op) const {
        std::vector<uint8_t> frame;
        // The length covers the op and the body but not itself: a single i32 gives length 6 in a
        // frame of 10 bytes, and an empty body gives 2.
        const int32_t length = static_cast<int32_t>(bytes_.size() + 2);
        for (int i = 0; i < 4; ++i) frame.push_back(static_cast<uint8_t>(length >> (8 * i)));
        frame.push_back(static_cast<uint8_t>(op));
        frame.push_back(static_cast<uint8_t>(op >> 8));
        frame.insert(frame.end(), bytes_.begin(), bytes_.end());
        return frame;
    }
    RecvPacket packet(uint16_t op = 0) const {
        const std::vector<uint8_t> f = frame(op);
        return RecvPacket(f.data(), f.size());
    }

private:
    // `n` must not exceed the size of the object behind `v`.
    PacketBytes& raw(const void* v, size_t n) {
        const auto* p = static_cast<const uint8_t*>(v);
        bytes_.insert(bytes_.end(), p, p + n);
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

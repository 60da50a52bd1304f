#pragma once
// Helpers shared by the network tests: byte literals, frame builders for
// the server's side, and a guard that restores the program-wide packet
// state (sequence counter and scramble key).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameLogic/Network/SendPacket.h"
#include "rt/codec/ByteArray.h"

namespace nettest {

using Bytes = std::vector<uint8_t>;

inline Bytes bytes(const rt::ByteArray& b) { return Bytes(b.data(), b.data() + b.length()); }

inline Bytes hex(const std::string& text) {
    Bytes out;
    int hi = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else continue;
        if (hi < 0) hi = v;
        else {
            out.push_back(static_cast<uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

inline void appendLe(Bytes& out, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A server-to-client frame: int32 length, uint16 op, body.
inline Bytes serverFrame(uint16_t op, const Bytes& body = {}) {
    Bytes out;
    appendLe(out, 2 + body.size(), 4);
    appendLe(out, op, 2);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Restores the sequence counter and the scramble key after a test.
class PacketStateGuard {
public:
    PacketStateGuard() : spIndex_(BasePacket::spIndex), key_(SendPacket::ENCODE_KEY()) {}
    ~PacketStateGuard() {
        BasePacket::spIndex = spIndex_;
        SendPacket::setEncodeKey(key_);
    }

private:
    int spIndex_;
    BasePacket::Key key_;
};

}  // namespace nettest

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

// One request as the client wrote it: its op and its body.
struct ClientFrame {
    uint32_t op = 0;
    Bytes body;
};

// The requests in bytes the client wrote (int32 length, then the scrambled
// content: header of 10 bytes with the op at 4, then the body); false in
// `whole` when the bytes end inside a frame or hold a broken one.
inline std::vector<ClientFrame> clientFrames(const Bytes& written, bool* whole = nullptr) {
    std::vector<ClientFrame> frames;
    size_t pos = 0;
    if (whole) *whole = true;
    while (pos + 4 <= written.size()) {
        const uint32_t len =
            written[pos] | (written[pos + 1] << 8) | (written[pos + 2] << 16) | (uint32_t(written[pos + 3]) << 24);
        if (pos + 4 + len > written.size() || len < 10) {
            if (whole) *whole = false;
            break;
        }
        rt::ByteArray rest(written.data() + pos + 4, len);
        SendPacket().decodeData(rest, rest.length());
        const uint8_t* p = rest.data();
        frames.push_back({uint32_t(p[4] | (p[5] << 8)), Bytes(p + 10, p + len)});
        pos += 4 + len;
    }
    return frames;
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

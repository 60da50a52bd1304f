#pragma once
// The one road of a request to the game server, for request commands
// ("S_…") and proxies alike: finds the registered SocketProxy, writes the
// body, builds the frame of the op and hands it to the send window.
//
//   sendRequest<PacketConst::ENTER_COPY>(copyId, NAME);       // the op's body, by its type
//   sendRequest<PacketConst::QUIT_FIGHT>(NAME);               // an op without a body
//
// Every op the client sends declares its body in packet_ops.tsv
// (PacketConst::SentBody); the value given must be of exactly that type,
// which the compiler checks. The body's type picks its writer: a scalar
// (int8_t a byte, int16_t a short, int32_t an int, bool a boolean,
// std::string a text) is written as it is, a struct by the
// `write(SendPacket&, const Body&)` declared beside it.
//
// Without a SocketProxy nothing is sent and one diagnostic line names
// `from` and the op; a body that could not be written (SendPacket traces
// why) is not sent either. Returns whether the frame went to the proxy.
// With the setting "trace.net.requests" on, every request sent writes one
// line: who sent it, the op and the body length.
//
// An op whose body is not declared yet ("?") still goes through the
// untyped form, sendRequest(op, writer, from).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "GameLogic/GameConst/packet_ops/SentBodies.h"
#include "GameLogic/Network/SendPacket.h"

namespace requests {

// The bodies written as they are, each by its own writer.
template <class Body>
concept ScalarBody = std::is_same_v<Body, int8_t> || std::is_same_v<Body, int16_t> || std::is_same_v<Body, int32_t> ||
    std::is_same_v<Body, bool> || std::is_same_v<Body, std::string>;

inline void writeScalar(SendPacket& p, int8_t v) { p.writeByte(v); }
inline void writeScalar(SendPacket& p, int16_t v) { p.writeShort(v); }
inline void writeScalar(SendPacket& p, int32_t v) { p.writeInt(v); }
inline void writeScalar(SendPacket& p, bool v) { p.writeBoolean(v); }
inline void writeScalar(SendPacket& p, const std::string& v) { p.writeStr(v); }

// A body that has a writer: a scalar, or a struct with `write` beside it.
template <class Body>
concept WritableBody = ScalarBody<Body> || requires(SendPacket& p, const Body& b) {
    write(p, b);
};

// Writes `body` by its type.
template <WritableBody Body>
void writeBody(SendPacket& p, const Body& body) {
    if constexpr (ScalarBody<Body>) writeScalar(p, body);
    else write(p, body);
}

// The body an op declares.
template <uint32_t Op>
using BodyOf = typename PacketConst::SentBody<Op>::type;

// An op sent with a declared body (none counts).
template <uint32_t Op>
concept Declared = requires {
    typename BodyOf<Op>;
};

}  // namespace requests

bool sendRequest(uint32_t op, const std::function<void(SendPacket&)>& write, std::string_view from);

// An op that declares a body, and one that declares none.
template <uint32_t Op>
concept SendsBody = requests::Declared<Op> && !std::is_void_v<requests::BodyOf<Op>>;
template <uint32_t Op>
concept SendsNoBody = requests::Declared<Op> && std::is_void_v<requests::BodyOf<Op>>;

// Sends op `Op` with `body`, which must be of exactly the type the op
// declares: any other value does not compile.
template <uint32_t Op, class Value>
requires SendsBody<Op> && std::is_same_v<Value, requests::BodyOf<Op>>
bool sendRequest(const Value& body, std::string_view from) {
    return sendRequest(
        Op, [&](SendPacket& p) { requests::writeBody(p, body); }, from);
}

// Sends op `Op`, which declares no body, with an empty one.
template <uint32_t Op>
requires SendsNoBody<Op>
bool sendRequest(std::string_view from) { return sendRequest(Op, nullptr, from); }

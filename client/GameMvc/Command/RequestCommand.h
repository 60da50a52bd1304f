#pragma once
// The base of every request command ("…_S"): the body arrives unwrapped
// with the type its name declares (NoteCommand), and request() sends the op
// of that name (PacketConst::Request, from the name's row of the op table)
// through sendRequest (GameMvc/Proxy/Requests.h), naming this command in its
// diagnostics. The command names its op only once, in its base.
//
// A request whose body is nothing or one scalar needs no code: the base
// writes the body by its exact type (none: an empty body; int8_t a byte,
// int16_t a short, int32_t an int, bool a boolean, std::string a text), so
//
//   class S_CopyExitCmd : public RequestCommand<PacketConst::COPY_EXIT_S> {};
//
// is the whole command. A command that writes another body, or checks or
// looks something up first, overrides run and writes with request():
//
//   class S_TodayNoticeSwitchAddCmd : public RequestCommand<PacketConst::TODAY_NOTICE_SWITCH_ADD_S> {
//       void run(const AlertOptions::TodayKey& key) override {
//           request(number(key));   // op TODAY_NOTICE_SWITCH_ADD, an int
//       }
//   };
//
// A name that no op or several ops share has no op of its own and cannot
// be the name of a request command.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "GameLogic/GameConst/PacketRequest.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/TypeName.h"

namespace request_detail {

template <class Body, uint32_t Op>
class ScalarSender;

// request() for the op; the command writes its body.
template <class Body, uint32_t Op>
class Sender : public BodyCommand<Body> {
protected:
    // Sends the op with the body `write` fills; false when nothing was sent.
    bool request(const std::function<void(SendPacket&)>& write) {
        return sendRequest(Op, write, rt::typeName(typeid(*this)));
    }
    // Sends the op with `value`, written by its type (requests::writeBody);
    // for an op that declares its body, of exactly that type.
    template <requests::WritableBody Value>
    bool request(const Value& value) {
        static_assert(!requests::Declared<Op> || std::is_same_v<Value, requests::BodyOf<Op>>,
                      "the value is not of the body the op declares in packet_ops.tsv");
        return requestAsIs(value);
    }
    // Sends the op with an empty body; for an op that declares none.
    bool request() {
        static_assert(!requests::Declared<Op> || std::is_void_v<requests::BodyOf<Op>>,
                      "the op declares a body in packet_ops.tsv");
        return request(std::function<void(SendPacket&)>());
    }

private:
    template <class, uint32_t>
    friend class ScalarSender;
    // Sends the op with `value` written by its type, whatever the op
    // declares: the scalar base's own body, which is the request name's.
    template <requests::WritableBody Value>
    bool requestAsIs(const Value& value) {
        return request([&](SendPacket& p) { requests::writeBody(p, value); });
    }
};

// A scalar body is written as it is.
template <class Body, uint32_t Op>
class ScalarSender : public Sender<Body, Op> {
protected:
    void run(const Body& body) override { this->requestAsIs(body); }
};

// No body: an empty one.
template <uint32_t Op>
class EmptySender : public Sender<void, Op> {
protected:
    // Empty, also for an op that declares a body: the command that sends
    // one overrides run.
    void run() override { this->request(std::function<void(SendPacket&)>()); }
};

template <class Body, uint32_t Op>
using Base =
    std::conditional_t<std::is_void_v<Body>, EmptySender<Op>,
                       std::conditional_t<requests::ScalarBody<Body>, ScalarSender<Body, Op>, Sender<Body, Op>>>;

template <const auto& Name>
constexpr uint32_t opOf() {
    if constexpr (requires { Name.op; }) return Name.op;
    else return 0;
}

}  // namespace request_detail

template <const auto& Name>
class RequestCommand
    : public request_detail::Base<typename std::remove_cvref_t<decltype(Name)>::Body, request_detail::opOf<Name>()> {
    static_assert(
        requires { Name.op; }, "a request command is named after the request of one op");
    static_assert(!std::is_same_v<typename std::remove_cvref_t<decltype(Name)>::Body, rt::UndeclaredBody>,
                  "a request command's name declares its body");

public:
    // The op this command sends.
    static constexpr uint32_t OP = Name.op;
};

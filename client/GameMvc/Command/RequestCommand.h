#pragma once
// The base of every request command ("…_S"): the body arrives unwrapped
// with the type its name declares (NoteCommand), and request() sends the op
// of that name (PacketConst::Request, from the name's row of the op table)
// through sendRequest (GameMvc/Proxy/Requests.h), naming this command in its
// diagnostics. The command names its op only once, in its base:
//
//   class S_TodayNoticeSwitchAddCmd : public RequestCommand<PacketConst::TODAY_NOTICE_SWITCH_ADD_S> {
//       void run(const AlertOptions::TodayKey& key) override {
//           request([&](SendPacket& p) { p.writeInt(number(key)); });   // op TODAY_NOTICE_SWITCH_ADD
//       }
//   };
//
// A name that no op or several ops share has no op of its own and cannot
// be the name of a request command.
#include <cstdint>
#include <functional>

#include "GameLogic/GameConst/PacketRequest.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/TypeName.h"

template <const auto& Name>
class RequestCommand : public NoteCommand<Name> {
    static_assert(
        requires { Name.op; }, "a request command is named after the request of one op");

public:
    // The op this command sends.
    static constexpr uint32_t OP = Name.op;

protected:
    // Sends the op with the body `write` fills; false when nothing was sent.
    bool request(const std::function<void(SendPacket&)>& write) {
        return sendRequest(OP, write, rt::typeName(typeid(*this)));
    }
};

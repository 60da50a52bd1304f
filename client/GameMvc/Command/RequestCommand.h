#pragma once
// The base of every request command ("S_…"): the body arrives unwrapped
// with the type its name declares (NoteCommand), and request() sends it
// through sendRequest (GameMvc/Proxy/Requests.h), naming this command in
// its diagnostics.
//
//   class S_TodayNoticeSwitchAddCmd : public RequestCommand<PacketConst::TODAY_NOTICE_SWITCH_ADD_S> {
//       void run(const AlertOptions::TodayKey& key) override {
//           request(PacketConst::TODAY_NOTICE_SWITCH_ADD, [&](SendPacket& p) { p.writeInt(number(key)); });
//       }
//   };
#include <cstdint>
#include <functional>

#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/TypeName.h"

template <const auto& Name>
class RequestCommand : public NoteCommand<Name> {
protected:
    // Sends op `op` with the body `write` fills; false when nothing was sent.
    bool request(uint32_t op, const std::function<void(SendPacket&)>& write) {
        return sendRequest(op, write, rt::typeName(typeid(*this)));
    }
};

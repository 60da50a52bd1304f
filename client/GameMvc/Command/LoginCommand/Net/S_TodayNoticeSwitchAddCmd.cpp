#include "GameMvc/Command/LoginCommand/Net/S_TodayNoticeSwitchAddCmd.h"

#include "GameMvc/ClassFactories.h"
#include <charconv>
#include <string>

#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "rt/core/Trace.h"
#include "GameLogic/Event/AlertOptions.h"

namespace {

int32_t fromText(const std::string& s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

}  // namespace

void S_TodayNoticeSwitchAddCmd::execute(const rt::Notification& note) {
    int32_t key = 0;
    if (const auto* k = note.bodyAs<AlertOptions::TodayKey>()) {
        key = std::holds_alternative<int32_t>(*k) ? std::get<int32_t>(*k) : fromText(std::get<std::string>(*k));
    } else if (const auto* i = note.bodyAs<int32_t>()) {
        key = *i;
    } else if (const auto* s = note.bodyAs<std::string>()) {
        key = fromText(*s);
    } else {
        rt::trace("S_TodayNoticeSwitchAddCmd: the body is not a do-not-remind key; nothing sent");
        return;
    }
    auto socket = facade().retrieve<SocketProxy>(SocketProxy::NAME);
    if (!socket) {
        rt::trace("S_TodayNoticeSwitchAddCmd: no SocketProxy registered; nothing sent");
        return;
    }
    SendPacket packet;
    packet.writeInt(key);
    socket->send(packet.toByteArray(PacketConst::TODAY_NOTICE_SWITCH_ADD));
}

GAME_CLASS_FACTORIES(S_TodayNoticeSwitchAddCmd) { factories.command<S_TodayNoticeSwitchAddCmd>("S_TodayNoticeSwitchAddCmd"); }

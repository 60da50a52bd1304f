/*
 * Turns an op and a body writer into a frame and passes it to the registered SocketProxy. The
 * typed templates of the header end up here as well.
 */
#include "GameMvc/Proxy/Requests.h"

#include <cstdio>
#include <string>

#include "GameLogic/GameConst/PacketTables.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "rt/core/Trace.h"

namespace {

rt::TraceChannel requestTrace{"net.requests"};

std::string opText(uint32_t op) {
    char hex[16];
    // Four hex digits of the low 16 bits: op 498 is shown as 0x01F2.
    std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(op & 0xFFFF));
    return std::string(PacketConst::opName(op)) + " (" + hex + ")";
}

}  // namespace

bool sendRequest(uint32_t op, const std::function<void(SendPacket&)>& write, std::string_view from) {
    auto socket = rt::find<SocketProxy>();
    if (!socket) {
        rt::trace(std::string(from) + ": no SocketProxy registered; " + opText(op) + " is not sent");
        return false;
    }
    SendPacket packet;
    if (write) write(packet);
    const rt::ByteArray* frame = packet.toByteArray(op);
    if (!frame) return false;
    if (requestTrace.on())
        rt::trace("request", opText(op), "from", from, "with", packet.content().length(), "body bytes");
    socket->send(frame);
    // True means the frame was handed over; the proxy may still queue it, or drop it once its
    // connection has closed.
    return true;
}

/*
 * Runs the read() of both reply command bases behind one guard, so that a missing packet or a body
 * that ends early costs a trace line instead of an exception in the caller. Each run() passes a
 * lambda because the two read() methods take different parameters.
 */
#include "GameMvc/Command/ReplyCommand.h"

#include <cstdio>

#include "GameLogic/GameConst/PacketTables.h"
#include "rt/core/Trace.h"

namespace {

// Runs `read` on the packet; a short body ends it with one line.
template <class Read>
void readContained(const rt::Command& command, const RecvPacketPtr& packet, Read read) {
    // The dynamic type, so the trace line names the concrete command.
    const std::string who = rt::typeName(typeid(command));
    if (!packet) {
        rt::trace(who + ": the reply carries no packet");
        return;
    }
    try {
        // Only PacketUnderflow is caught here; whatever read() stored before it stays stored.
        read(*packet);
    } catch (const PacketUnderflow& e) {
        char op[16];
        std::snprintf(op, sizeof op, "0x%04X", static_cast<unsigned>(packet->op));
        rt::trace(who + ": the body of " + PacketConst::opName(packet->op) + " (" + op + ") ends early (" + e.what() +
                  "); the rest of the reply is dropped");
    }
}

}  // namespace

void ReplyCommand::run(const RecvPacketPtr& packet) {
    readContained(*this, packet, [this](RecvPacket& p) { read(p); });
}

void ChatReplyCommand::run(const ChatPacket& chat) {
    readContained(*this, chat.packet, [this, &chat](RecvPacket& p) { read(p, chat.channel); });
}

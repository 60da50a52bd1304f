/*
 * Reads the count that opens a list and decides how many of its records are kept. readList calls
 * readCount and then keeps, both before the first record is read. An overrun is reported through
 * the Flood when one is given, so that repeated overruns share a line, and otherwise straight to
 * the trace.
 */
#include "GameLogic/Network/PacketLists.h"

#include <algorithm>
#include <string>

#include "rt/core/Trace.h"

int64_t readCount(RecvPacket& packet, ListCount width) {
    int64_t count = 0;
    switch (width) {
    case ListCount::Byte: count = packet.readByte(); break;
    case ListCount::UnsignedByte: count = packet.readUnsignedByte(); break;
    case ListCount::Short: count = packet.readShort(); break;
    case ListCount::UnsignedShort: count = packet.readUnsignedShort(); break;
    case ListCount::Int: count = packet.readInt(); break;
    }
    return std::max<int64_t>(count, 0);
}

void packetlists::Flood::reached(const RecvPacket& packet) {
    // Only the first list of a packet gets past this test. The notice is reset when the packet
    // before had no list over its limit: with packets 5 and 6 over, 7 within and 8 over, lines
    // come at 5 and 8.
    if (packet.serial == serial_) return;
    if (!passedInPacket_) notice_.reset();
    serial_ = packet.serial;
    passedInPacket_ = false;
}

void packetlists::Flood::passed(const RecvPacket& packet, const rt::Limit& limit, std::string_view line) {
    reached(packet);
    passedInPacket_ = true;
    notice_.passed(limit, line);
}

size_t packetlists::keeps(const RecvPacket& packet, int64_t count, size_t start, const rt::Limit& limit,
                          std::string_view what, Flood* flood) {
    const auto wanted = size_t(count);
    // Must come before readList reserves room, so that a corrupt count cannot ask for a huge
    // allocation.
    if (wanted > packet.bytesAvailable()) throw PacketUnderflow(wanted, packet.bytesAvailable(), start);
    const size_t keep = std::min<size_t>(wanted, limit.unsignedValue());
    if (flood && keep == wanted) flood->fits(packet);
    if (keep < wanted && flood)
        flood->passed(packet, limit,
                      "op " + std::to_string(packet.op) + ": a list of " + std::string(what) + " holds " +
                          std::to_string(count) + " entries; the rest are read and left out");
    else if (keep < wanted)
        rt::trace(
            "op " + std::to_string(packet.op) + ": a list of", what, "holds", count, "entries, more than",
            std::string(limit.key()) + " = " + std::to_string(limit.value()) + "; the rest are read and left out");
    return keep;
}

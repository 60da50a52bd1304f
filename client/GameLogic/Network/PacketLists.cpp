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

size_t packetlists::keeps(const RecvPacket& packet, int64_t count, size_t start, const rt::Limit& limit,
                          std::string_view what) {
    const auto wanted = size_t(count);
    if (wanted > packet.bytesAvailable()) throw PacketUnderflow(wanted, packet.bytesAvailable(), start);
    const size_t keep = std::min<size_t>(wanted, limit.unsignedValue());
    if (keep < wanted)
        rt::trace(
            "op " + std::to_string(packet.op) + ": a list of", what, "holds", count, "entries, more than",
            std::string(limit.key()) + " = " + std::to_string(limit.value()) + "; the rest are read and left out");
    return keep;
}

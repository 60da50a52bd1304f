#pragma once
// Lists in a reply's body: a count, then that many records, read whole
// within a limit of the settings, at any depth:
//
//   auto rows = readList(packet, ListCount::Short, rowLimit, "rank rows",
//                        [](RecvPacket& p) { return RankRow::read(p); });
//
// The first `limit` records are kept; the ones after them are still read,
// so what follows the list stays in place, and left out, with one
// diagnostic line naming the op, the list and the setting. A reader may
// read lists of its own, each level with its own limit. Every record takes
// at least one byte, so a count larger than what is left of the body is a
// short packet; that, or a record passing the end, throws PacketUnderflow
// and consumes nothing, as RecvPacket's readers do.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "GameLogic/Network/RecvPacket.h"
#include "rt/core/Limits.h"

// The width of a list's count on the wire.
enum class ListCount : uint8_t { Byte, UnsignedByte, Short, UnsignedShort, Int };

// A count of `width`; a negative one (signed widths) reads as 0.
int64_t readCount(RecvPacket& packet, ListCount width);

namespace packetlists {
// Checks a list's count against the body and the limit, writing the line
// for a list over it; returns how many records to keep.
size_t keeps(const RecvPacket& packet, int64_t count, size_t start, const rt::Limit& limit, std::string_view what);
}  // namespace packetlists

// A count of `width`, then that many records, each `reader(packet)`.
template <class Reader>
auto readList(RecvPacket& packet, ListCount width, const rt::Limit& limit, std::string_view what, Reader&& reader)
    -> std::vector<std::invoke_result_t<Reader&, RecvPacket&>> {
    const size_t start = packet.position();
    std::vector<std::invoke_result_t<Reader&, RecvPacket&>> out;
    try {
        const int64_t count = readCount(packet, width);
        const size_t keep = packetlists::keeps(packet, count, start, limit, what);
        out.reserve(keep);
        for (int64_t i = 0; i < count; ++i) {
            auto record = reader(packet);
            if (out.size() < keep) out.push_back(std::move(record));
        }
    } catch (const PacketUnderflow&) {
        packet.setPosition(start);
        throw;
    }
    return out;
}

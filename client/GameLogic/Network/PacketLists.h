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
//
// Lists that come many at a time (the lists of each record of a list, or
// one list reply after reply) share a packetlists::Flood instead, so that
// a flood of them writes one line:
//
//   readList(packet, ListCount::Int, generalLimit, "rank generals", rankFlood, reader)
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

// One line a flood: the first list past its limit writes the line, the
// next ones stay silent, within the same reply and in the replies after
// it, until a reply reads every list of this flood within its limit; the
// flood after that says so again.
class Flood {
public:
    // A list of `packet` past `limit`, or another record of it left out.
    void passed(const RecvPacket& packet, const rt::Limit& limit, std::string_view line);
    // A list of `packet` within its limit.
    void fits(const RecvPacket& packet) { reached(packet); }

private:
    void reached(const RecvPacket& packet);

    rt::LimitNotice notice_;
    uint64_t serial_ = 0;  // the packet the last list was read from
    bool passedInPacket_ = false;
};

// Checks a list's count against the body and the limit, writing the line
// for a list over it (through `flood` when given); returns how many
// records to keep.
size_t keeps(const RecvPacket& packet, int64_t count, size_t start, const rt::Limit& limit, std::string_view what,
             Flood* flood = nullptr);

template <class Reader>
auto readList(RecvPacket& packet, ListCount width, const rt::Limit& limit, std::string_view what, Flood* flood,
              Reader&& reader) -> std::vector<std::invoke_result_t<Reader&, RecvPacket&>> {
    const size_t start = packet.position();
    std::vector<std::invoke_result_t<Reader&, RecvPacket&>> out;
    try {
        const int64_t count = readCount(packet, width);
        const size_t keep = keeps(packet, count, start, limit, what, flood);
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

}  // namespace packetlists

// A count of `width`, then that many records, each `reader(packet)`.
template <class Reader>
auto readList(RecvPacket& packet, ListCount width, const rt::Limit& limit, std::string_view what, Reader&& reader) {
    return packetlists::readList(packet, width, limit, what, nullptr, std::forward<Reader>(reader));
}

// The same, one line a flood through `flood`.
template <class Reader>
auto readList(RecvPacket& packet, ListCount width, const rt::Limit& limit, std::string_view what,
              packetlists::Flood& flood, Reader&& reader) {
    return packetlists::readList(packet, width, limit, what, &flood, std::forward<Reader>(reader));
}

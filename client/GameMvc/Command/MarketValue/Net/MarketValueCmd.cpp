#include "GameMvc/Command/MarketValue/Net/MarketValueCmd.h"

#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Limits.h"
#include "view/MarketValue/MarketValueTool.h"

namespace {

// The note lines one reply formats and the values a line names; the rest
// are read past, one line a flood (the notes a board kind keeps:
// MarketValueTool::noteLimit).
rt::Limit lineLimit{"market.maxNoteLines", 200};
rt::Limit valueLimit{"market.maxLineValues", 16};
packetlists::Flood noteFlood;

}  // namespace

void MarketValueCmd::read(RecvPacket& packet) {
    const auto lines = readList(packet, ListCount::Int, lineLimit, "market value notes", noteFlood, [](RecvPacket& p) {
        const int32_t kind = p.readByte();
        const int32_t first = p.readInt();
        const int32_t second = p.readByte();
        const int32_t third = p.readByte();
        const std::string name = p.readUTF();
        const auto values =
            readList(p, ListCount::Int, valueLimit, "market values of a note", noteFlood, [](RecvPacket& v) {
                const int32_t type = v.readInt();
                const int32_t points = v.readInt();
                return MarketValueTool::Value(type, points);
            });
        return std::pair{kind, MarketValueTool::noteLine(first, second, third, name, values)};
    });
    for (const auto& [kind, line] : lines) MarketValueTool::addMarketStr(kind, line);
}

GAME_COMMAND(MarketValueCmd)

#include "GameMvc/Command/MarketValue/Net/MarketValueCmd.h"

#include <string>
#include <utility>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "view/MarketValue/MarketValueTool.h"

void MarketValueCmd::read(RecvPacket& packet) {
    const int32_t count = packet.readInt();
    std::vector<std::pair<int32_t, std::string>> lines;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t kind = packet.readByte();
        const int32_t first = packet.readInt();
        const int32_t second = packet.readByte();
        const int32_t third = packet.readByte();
        const std::string name = packet.readUTF();
        const int32_t valueCount = packet.readInt();
        std::vector<MarketValueTool::Value> values;
        for (int32_t v = 0; v < valueCount; ++v) {
            const int32_t type = packet.readInt();
            const int32_t points = packet.readInt();
            values.emplace_back(type, points);
        }
        lines.emplace_back(kind, MarketValueTool::noteLine(first, second, third, name, values));
    }
    for (const auto& [kind, line] : lines) MarketValueTool::addMarketStr(kind, line);
}

GAME_COMMAND(MarketValueCmd)

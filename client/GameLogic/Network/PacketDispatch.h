#pragma once
// Lookup of the dispatch entry for a received op. The entries are tried in
// their table order and the first whose op equals the frame's op wins;
// ops compare on their low 16 bits, so a run-time op set from a signed
// 16-bit field matches its frames. An op without an entry gets null.
#include <cstdint>
#include <string>

#include "GameLogic/GameConst/PacketTables.h"

namespace PacketDispatch {

const PacketDispatchEntry* find(uint32_t op);
// Position (0-based) of the entry in the table.
size_t indexOf(const PacketDispatchEntry& entry);
// The notification a reply or chat entry sends.
std::string notificationOf(const PacketDispatchEntry& entry);

}  // namespace PacketDispatch

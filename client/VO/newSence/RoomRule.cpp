/*
 * Answers room type questions from a constant table whose rows are included at compile time. The
 * references and the span handed out point into that table, so they stay valid for the whole run.
 */
#include "VO/newSence/RoomRule.h"

#include <algorithm>

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"

namespace {

constexpr RoomRule ROWS[] = {
#include "VO/newSence/RoomRules/Rows.inc"
};

}  // namespace

const RoomRule& RoomRule::of(int32_t type) {
    const auto it = std::find_if(std::begin(ROWS), std::end(ROWS), [&](const RoomRule& r) { return r.type == type; });
    // An unknown type falls back to the first row, so callers need no null check, but the table
    // must keep at least one row.
    return it == std::end(ROWS) ? ROWS[0] : *it;
}

std::span<const RoomRule> RoomRule::all() { return ROWS; }

bool RoomRule::in(Shown shown, int32_t rType) {
    switch (shown) {
    case Shown::Yes: return true;
    case Shown::Waiting: return rType != 0;
    case Shown::Field: return rType == 0;
    case Shown::No: break;
    }
    return false;
}

/*
 * Finds the dispatch entry for an incoming op by its low 16 bits. Fixed ops go through an array
 * built once on first use, while the two run-time ops are compared at each lookup because their
 * values can change. Where several entries match, the earliest in the table wins.
 */
#include "GameLogic/Network/PacketDispatch.h"

#include <array>
#include <limits>

namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();

struct Index {
    std::array<uint16_t, 65536> fixed;  // entry index + 1, 0 = none
    size_t sendCount = kNone;
    size_t preventPlug = kNone;

    Index() {
        fixed.fill(0);
        auto table = PacketConst::dispatchTable();
        for (size_t i = 0; i < table.size(); ++i) {
            const auto& e = table[i];
            if (e.runtime == PacketRuntimeOp::SendCount) sendCount = i;
            else if (e.runtime == PacketRuntimeOp::PreventPlug) preventPlug = i;
            else if (fixed[e.value & 0xFFFF] == 0) fixed[e.value & 0xFFFF] = static_cast<uint16_t>(i + 1);
        }
    }
};

const Index& index() {
    static const Index idx;
    return idx;
}

}  // namespace

namespace PacketDispatch {

const PacketDispatchEntry* find(uint32_t op) {
    const Index& idx = index();
    const uint32_t op16 = op & 0xFFFF;
    size_t best = idx.fixed[op16] ? idx.fixed[op16] - 1u : kNone;
    // kNone is the largest size_t, so a match beats "no entry", and an absent run-time entry is
    // never tried. With a fixed match at 12 and this one at 5, 5 wins.
    if (idx.preventPlug < best && (PacketConst::PREVENT_PLUG & 0xFFFF) == op16) best = idx.preventPlug;
    if (idx.sendCount < best && (PacketConst::SEND_COUNT & 0xFFFF) == op16) best = idx.sendCount;
    return best == kNone ? nullptr : &PacketConst::dispatchTable()[best];
}

size_t indexOf(const PacketDispatchEntry& entry) {
    // Valid only for a reference into the table itself, not for a copy of an entry.
    return static_cast<size_t>(&entry - PacketConst::dispatchTable().data());
}

std::string notificationOf(const PacketDispatchEntry& entry) {
    if (entry.runtime == PacketRuntimeOp::PreventPlug) return PacketConst::PREVENT_PLUG_LOCK_R;
    return entry.notification;
}

}  // namespace PacketDispatch

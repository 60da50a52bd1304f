#include "GameLogic/GameConst/PacketTables.h"

#include "GameLogic/ClassReset.h"

namespace PacketConst {

const PacketOpInfo* findOp(std::string_view constant) {
    for (const auto& op : ops())
        if (constant == op.constant) return &op;
    return nullptr;
}

const PacketNameInfo* findName(std::string_view constant) {
    for (const auto& n : names())
        if (constant == n.constant) return &n;
    return nullptr;
}

const char* opName(uint32_t op) {
    for (const auto& o : ops())
        if (o.kind == PacketOpKind::Fixed && (o.value & 0xFFFF) == (op & 0xFFFF)) return o.constant;
    // The ops the server chose at run time, once it has.
    if (SEND_COUNT != 0 && (SEND_COUNT & 0xFFFF) == (op & 0xFFFF)) return "SEND_COUNT";
    if (PREVENT_PLUG != 0 && (PREVENT_PLUG & 0xFFFF) == (op & 0xFFFF)) return "PREVENT_PLUG";
    return "?";
}

}  // namespace PacketConst

// The two op codes the server chose for this login.
GAME_CLASS_RESET(PacketConst, Game) {
    PacketConst::SEND_COUNT = 0;
    PacketConst::PREVENT_PLUG = 0;
}

#include "GameLogic/GameConst/PacketConst.h"

#include "GameLogic/ClassReset.h"

const PacketOpInfo* PacketConst::findOp(std::string_view constant) {
    for (const auto& op : ops())
        if (constant == op.constant) return &op;
    return nullptr;
}

const PacketNameInfo* PacketConst::findName(std::string_view constant) {
    for (const auto& n : names())
        if (constant == n.constant) return &n;
    return nullptr;
}

// The two op codes the server chose for this login.
GAME_CLASS_RESET(PacketConst, Game) {
    PacketConst::SEND_COUNT = 0;
    PacketConst::PREVENT_PLUG = 0;
}

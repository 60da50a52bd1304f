#include "GameLogic/GameConst/PacketConst.h"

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

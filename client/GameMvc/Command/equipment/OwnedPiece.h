#pragma once
// The owner fields that the workshop's piece replies begin with: int owner
// (1 the bag, 2 a general of the formation), int general id only for owner
// 2, int instance number; and the piece they name.
#include <cstdint>

#include "VO/EquipVo.h"

class RecvPacket;

struct OwnedPiece {
    static constexpr int32_t BAG = 1, GENERAL = 2;
    int32_t owner = 0, generalId = 0, number = 0;

    static OwnedPiece read(RecvPacket& packet);
    // The bag's piece or the general's worn piece with that number; null
    // when the client holds none (no diagnostic).
    EquipVoPtr find() const;
};

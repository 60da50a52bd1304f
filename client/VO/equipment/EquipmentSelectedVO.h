#pragma once
// What the player chose last in the equipment workshop: one record, held by
// EquipmentProxy for the whole run and changed in place (closing the board
// keeps it). Each choice writes only its own fields:
//   a general in the panel            type 1, heroVO
//   a slot in the panel               type 3, equipType, item (null: empty slot)
//   a piece in the bag grid           type 4, item
//   the bag while the chip tab shows  type 2
//   a general of the chip tab's cells heroVO
// so a kind-4 selection still carries the general and slot kind before it.
#include <cstdint>

#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"

struct EquipmentSelectedVO {
    static constexpr int32_t NONE = 0, GENERAL = 1, CHIP_BAG = 2, SLOT = 3, BAG_PIECE = 4;

    int32_t type = NONE;
    GeneralVOPtr heroVO;
    int32_t equipType = 0;  // EquipType code of the slot chosen last
    ItemVoPtr item;
};

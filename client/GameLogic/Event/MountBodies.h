#pragma once
// Bodies of the mount's notifications: what the mount replies tell the mount
// board's tabs. The names declare these types (EventConst.tsv); only this
// header defines them.
#include <cstdint>
#include <memory>
#include <vector>

class ChipItemVo;  // VO/ChipItemVo.h

// "MOUNT_UPGRADE_CHANGE" (six gains), "MOUNT_WEAPON_UPGRADE_CHANGE" and
// "MOUNT_SHIELD_UPGRADE_CHANGE" (three gains): whether the attempt levelled
// up and, per stat in wire order, the new value minus the value the current
// row held before the reply (zero or negative gains included).
struct MountUpgradeChange {
    bool levelled = false;
    std::vector<int32_t> gains;
};

// "MOUNT_CHIP_CHNAGE": action 1 inserted (with the chip), 2 taken off, 3
// opened, on hole 0-5.
struct MountChipChange {
    int32_t action = 0;
    int32_t hole = 0;
    std::shared_ptr<ChipItemVo> chip;
};

#pragma once

#include "VO/ItemVo.h"

// A chip: catalogue fields and its own part of the item body.
class ChipItemVo : public ItemVo {
public:
    int32_t chipType = 0;
    int32_t maxPower = 0;  // the power scale of this level
    int32_t nowPower = 0;  // defPower at build, then the wire value
    int32_t level = 0;
    int32_t nextId = 0;  // config id of the next level's chip, 0 for the last
    bool isLockChip = false;
    std::string desc1;

    void read(RecvPacket& body) override;
};

using ChipItemVoPtr = std::shared_ptr<ChipItemVo>;

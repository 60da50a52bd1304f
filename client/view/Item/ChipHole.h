#pragma once
// A chip hole of an equipment piece as a drop target of the item drag router
// (container code 18): whether it is open, the chip inlaid in it (none for
// an empty hole), its position on the piece (0 to 3), the instance number of
// the piece and the general the workshop has selected for it.
#include <cstdint>

#include "VO/ItemVo.h"

class ChipHole {
public:
    virtual ~ChipHole() = default;
    virtual bool holeOpen() const = 0;
    virtual ItemVoPtr holeChip() const = 0;
    virtual int32_t holePosition() const = 0;
    virtual int32_t equipmentNumber() const = 0;
    virtual int32_t generalId() const = 0;
};

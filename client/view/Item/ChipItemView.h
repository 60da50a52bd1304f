#pragma once
// The cell of a chip: its label shows "Lv." and the chip's level instead of
// the stack count (none for level -1), and its chip lock shows a badge by
// the cell's container code: the mount's chip holes (16) mark a closed hole
// with "itemLockSkin1" at (5, 5), the chip grid (15) a locked chip with
// "itemLockSkin" at (6, 6); other codes leave the badge as it is. The chip
// lock and the lock of ItemView share one badge: the last applied shows.
// Every fill with a chip applies the chip's own lock.
#include "view/Item/ItemView.h"

class ChipItemView : public ItemView {
public:
    explicit ChipItemView(ItemVoPtr item = nullptr, bool isTip = true, int bgType = 0, bool autoDestroy = true);

    bool isChipLock() const { return lockBadge() != nullptr; }
    // Writes the chip's own lock (with a chip); false also clears the empty
    // cell's tooltip.
    void setChipLock(bool locked);

protected:
    void showLabel() override;
    void afterFill() override;
};

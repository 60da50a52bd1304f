/*
 * Adapts the item cell to chips by overriding its label and after-fill steps. Both look at the
 * held item and act on it only if it is a chip; the lock is kept in that chip's data and mirrored
 * as a badge.
 */
#include "view/Item/ChipItemView.h"

#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"

// The base gets no item because virtual calls made during its construction cannot reach the
// overrides here; init() fills the cell afterwards.
ChipItemView::ChipItemView(ItemVoPtr item, bool isTip, int bgType, bool autoDestroy)
    : ItemView(nullptr, isTip, bgType, autoDestroy) {
    stackLabel()->setWidth(44);
    // Width 44 from w - 46 leaves 2 pixels free at the right edge.
    stackLabel()->setX(w - 46);
    if (item) init(std::move(item), isTip, bgType);
}

void ChipItemView::showLabel() {
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(itemVo());
    if (!chip) {
        ItemView::showLabel();
        return;
    }
    const bool shown = chip->level != -1;
    stackLabel()->setText(shown ? "Lv." + std::to_string(chip->level) : "");
    stackLabel()->setVisible(shown);
}

void ChipItemView::afterFill() {
    if (auto chip = std::dynamic_pointer_cast<ChipItemVo>(itemVo())) setChipLock(chip->isLockChip);
}

void ChipItemView::setChipLock(bool locked) {
    // This writes to the item object itself, so other holders of the same chip see the new lock.
    if (auto chip = std::dynamic_pointer_cast<ChipItemVo>(itemVo())) chip->isLockChip = locked;
    if (!locked) {
        setBadge(nullptr, 0, 0);
        setDataNullTip("");
        return;
    }
    if (containerType == ContainerType::MOUNT_CHIP) {
        setBadge(Assets::itemLockSkin1 ? Assets::itemLockSkin1.create() : nullptr, 5, 5);
    } else if (containerType == ContainerType::CHIP_SYNETHESIS) {
        setBadge(Assets::itemLockSkin ? Assets::itemLockSkin.create() : nullptr, 6, 6);
    }
}

/*
 * Wraps a hole clip of the page and lays a chip view over it, keeping chip and open state apart: a
 * chip may be set while the hole is closed and appears once it opens.
 */
#include "view/equipment/EquipmentChipCell.h"

#include "rt/display/MovieClip.h"
#include "view/Item/ChipItemView.h"
#include "view/equipment/EquipmentCells.h"

EquipmentChipCell::EquipmentChipCell(std::shared_ptr<rt::MovieClip> clip) : clip_(std::move(clip)) {
    if (clip_) {
        setName(clip_->name());
        // The cell takes over the clip's place and the clip moves to the cell's origin, so nothing
        // shifts on the page.
        setPosition(clip_->x(), clip_->y());
        clip_->setPosition(0, 0);
        addChild(clip_);
    }
    chipView_ = rt::make<ChipItemView>(nullptr, true);
    addChild(chipView_);
    setIsOpen(false);
}

EquipmentChipCell::~EquipmentChipCell() = default;

std::shared_ptr<EquipmentChipCell> EquipmentChipCell::over(std::shared_ptr<rt::MovieClip> clip) {
    auto* parent = clip ? clip->parent() : nullptr;
    // The index is read first because the new cell takes the clip out of this parent.
    const int at = parent ? parent->getChildIndex(clip.get()) : -1;
    auto cell = rt::make<EquipmentChipCell>(clip);
    if (parent && at >= 0) parent->addChildAt(cell, at);
    return cell;
}

void EquipmentChipCell::setData(ItemVoPtr chip) {
    data_ = std::move(chip);
    if (!chipView_) return;
    chipView_->changeData(data_);
    chipView_->setVisible(open_);
}

void EquipmentChipCell::setIsOpen(bool open) {
    open_ = open;
    if (clip_) clip_->gotoAndStop(open ? OPEN_FRAME : CLOSED_FRAME);
    if (chipView_) chipView_->setVisible(open);
}

int32_t EquipmentChipCell::equipmentNumber() const {
    auto cell = host.lock();
    // 0 stands for a host that is gone or holds no piece.
    return cell && cell->data() ? cell->data()->number : 0;
}

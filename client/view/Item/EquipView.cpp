/*
 * Keeps slot cells tied to their slot while items come and go, and labels the empty ones.
 */
#include "view/Item/EquipView.h"

#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

void EquipView::changeData(ItemVoPtr item, bool isTip) {
    // The base refill may overwrite containerType, so the code is saved before it and put back
    // after.
    const int kept = containerType;
    ItemView::changeData(std::move(item), isTip);
    containerType = kept;
}

std::shared_ptr<ItemView> EquipView::clone() const {
    auto copy = rt::make<EquipView>(itemVo(), false, bgType());
    copy->equipType = equipType;
    copy->gid = gid;
    copy->containerType = containerType;
    return copy;
}

// The base is built without an item so that the slot name exists, and the afterFill() override is
// in force, when init() runs.
GeneralEquipView::GeneralEquipView(ItemVoPtr item, bool isTip, int bgType, int32_t slot)
    : EquipView(nullptr, isTip, bgType) {
    equipType = slot;
    slotName_ = rt::make<rt::TextField>();
    rt::TextFormat format("_sans", 12, NAME_COLOR);
    format.align = rt::TextAlign::Center;
    slotName_->setDefaultTextFormat(format);
    slotName_->setSelectable(false);
    const auto names = StringTool::split(ClientText::get(SLOT_NAMES), ",");
    // Slots count from 1: slot 3 takes names[2]. Slot 0 or one past the list leaves the name
    // blank.
    if (slot >= 1 && static_cast<size_t>(slot) <= names.size())
        slotName_->setText(names[static_cast<size_t>(slot - 1)]);
    slotName_->setWidth(w);
    slotName_->setHeight(20);
    slotName_->setPosition(0, (h - 20) / 2);
    addChild(slotName_);
    if (item) init(std::move(item), isTip, bgType);
    else afterFill();
}

// slotName_ is null until the constructor has made it, hence the test.
void GeneralEquipView::afterFill() {
    if (slotName_) slotName_->setVisible(!itemVo());
}

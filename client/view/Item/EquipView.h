#pragma once
// Item cells of equipment slots. EquipView remembers its slot (equipType,
// an EquipType code) and the general whose slot it is (gid); a refill keeps
// the cell's own container code whatever the new item carries, and its
// copies are EquipViews of the same slot and general. GeneralEquipView, the
// slot of the general boards, names its slot (client text 3022 split at
// ",", entry equipType - 1) in the middle of the cell exactly while it holds
// no item.
#include <memory>

#include "view/Item/ItemView.h"

namespace rt {
class TextField;
}

class EquipView : public ItemView {
public:
    explicit EquipView(ItemVoPtr item = nullptr, bool isTip = true, int bgType = 0)
        : ItemView(std::move(item), isTip, bgType) {}

    int32_t equipType = 0;
    int32_t gid = 0;

    void changeData(ItemVoPtr item, bool isTip = true) override;
    std::shared_ptr<ItemView> clone() const override;
};

class GeneralEquipView : public EquipView {
public:
    static constexpr uint32_t SLOT_NAMES = 3022;
    static constexpr uint32_t NAME_COLOR = 0x413837;

    explicit GeneralEquipView(ItemVoPtr item = nullptr, bool isTip = true, int bgType = 0, int32_t equipType = 0);

    const std::shared_ptr<rt::TextField>& slotName() const { return slotName_; }

protected:
    void afterFill() override;

private:
    std::shared_ptr<rt::TextField> slotName_;
};

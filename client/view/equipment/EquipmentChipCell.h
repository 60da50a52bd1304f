#pragma once
// One chip hole of a piece on the workshop's chip tab: the page's hole clip
// (frame 1 open, frame 2 closed; it starts closed) with a chip view on it
// that shows only while the hole is open. `position` is the hole number (0
// to 3), `host` the slot cell whose piece owns the hole, `generalId` the
// general shown on the tab. A drop target of the drag router (code 18).
#include <cstdint>
#include <memory>

#include "VO/ItemVo.h"
#include "rt/display/Sprite.h"
#include "view/Item/ChipHole.h"

namespace rt {
class MovieClip;
}
class ChipItemView;
class EquipmentItemCell;

class EquipmentChipCell : public rt::Sprite, public ChipHole {
public:
    static constexpr int OPEN_FRAME = 1, CLOSED_FRAME = 2;

    // A bare cell holding the clip (null: no clip).
    explicit EquipmentChipCell(std::shared_ptr<rt::MovieClip> clip);
    // A cell in the hole clip's place in its parent, holding the clip.
    static std::shared_ptr<EquipmentChipCell> over(std::shared_ptr<rt::MovieClip> clip);
    ~EquipmentChipCell() override;

    int32_t position = 0;
    std::weak_ptr<EquipmentItemCell> host;
    int32_t shownGeneral = 0;

    const ItemVoPtr& data() const { return data_; }
    void setData(ItemVoPtr chip);
    bool isOpen() const { return open_; }
    void setIsOpen(bool open);
    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
    const std::shared_ptr<ChipItemView>& chipView() const { return chipView_; }

    bool holeOpen() const override { return open_; }
    ItemVoPtr holeChip() const override { return data_; }
    int32_t holePosition() const override { return position; }
    int32_t equipmentNumber() const override;
    int32_t generalId() const override { return shownGeneral; }

private:
    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<ChipItemView> chipView_;
    ItemVoPtr data_;
    bool open_ = false;
};

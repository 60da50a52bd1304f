#pragma once
// The chip page of the equipment workshop ("EquipmentChipMediator", page
// view4 of "EquipmentSkin"): its own row of the first five generals of the
// formation (418 + 70 (n - 1), 76), the chosen general's pieces in five
// slot cells (slot kinds 1, 3, 4, 2, 5 on the page's "equip1".."equip5")
// with up to four holes each (EquipmentChipCell over "equip<place>_chip<n>",
// named "equip<kind>_chip<n>"), and the chip grid
// "ChipSynethesisMediator_equip" in chipView. A tap on a closed hole asks
// (client text 3019 with the opening cost) and opens it (op 319); a tap on
// a chip takes it out (op 351); a chip dragged onto an open hole is inlaid
// by the drag router (op 349). chipLinkLabel opens the mall on tab 1.
// The opening cost is openHoleItemsMoney at the piece's count of open
// holes; a list without that entry names no cost and opens nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentTabHooks.h"
#include "VO/EquipVo.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt
class EquipmentChipCell;
class EquipmentHeroCell;
class EquipmentItemCell;

class EquipmentChipMediator : public ComponentBaseMediator, public EquipmentTabHooks {
public:
    static constexpr const char* NAME = "EquipmentChipMediator";
    static constexpr uint32_t SLOT_LABELS = 3015, EMPTY_HOLE_TIP = 3058, CLOSED_HOLE_TIP = 3033, OPEN_ASK = 3019,
                              MALL_LINK = 3056;
    static constexpr std::size_t GENERALS = 5, SLOTS = 5, HOLES = 4;
    static constexpr std::array<int32_t, SLOTS> SLOT_KINDS{1, 3, 4, 2, 5};
    // Entries of the label list by screen place (entry 4 is slot kind 6's).
    static constexpr std::array<std::size_t, SLOTS> LABEL_ENTRIES{0, 1, 2, 3, 5};
    static constexpr double HERO_X = 418, HERO_STEP = 70, HERO_Y = 76;

    explicit EquipmentChipMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentChipMediator() override;

    void setViewComponent(std::shared_ptr<rt::DisplayObject> page) override;
    void update() override;
    void reset() override;
    void updateView();

    // The cost of opening one more hole on the piece; none when the list
    // lacks the entry.
    static std::optional<int32_t> openCost(const EquipVo& piece);
    void holeTap(EquipmentChipCell& hole);
    void heroTap(EquipmentHeroCell& cell);

    const GeneralVOPtr& shownGeneral() const { return general_; }
    std::shared_ptr<EquipmentChipCell> hole(int32_t slotKind, int32_t number) const;
    std::shared_ptr<EquipmentItemCell> slotCell(int32_t slotKind) const;
    const std::vector<std::shared_ptr<EquipmentHeroCell>>& heroCells() const { return heroes_; }
    // The tooltip a hole carries ("" none).
    std::string holeTip(const EquipmentChipCell& hole) const;

    std::shared_ptr<rt::TextField> chipLinkLabel;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build(rt::DisplayObjectContainer& page);
    void showGeneral(const GeneralVOPtr& general);
    void setHoleTip(EquipmentChipCell& hole, const std::string& tip);

    std::shared_ptr<rt::DisplayObject> page_;
    GeneralVOPtr general_;
    std::vector<std::shared_ptr<EquipmentHeroCell>> heroes_;
    std::vector<std::shared_ptr<EquipmentItemCell>> slots_;
    std::vector<std::shared_ptr<EquipmentChipCell>> holes_;
    std::vector<std::string> tips_;
    rt::ListenerScope listeners_;
};

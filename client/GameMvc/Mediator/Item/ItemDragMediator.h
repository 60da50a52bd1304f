#pragma once
// The item drag router ("ITEMDRAGMEDIATOR"): keeps the drop targets that
// screens register with a container code ("ITEM_DRAG_ADD_TARGETVIEW"
// [sprite, code], in registration order; a sprite registered twice answers
// with its first code), moves the drag image with the pointer while a drag
// lasts ("ITEM_DRAG_M" with a clone of the pressed cell) and on release
// turns (source container, target container) into a request.
//
// The drag image lies on top of the stage under the name "DragItemView"
// (a stale one is taken away first; the custom pointer stays above it),
// takes no input and follows the pointer centred. While a drag lasts the
// targets take input as a whole (their children none). The release is seen
// by the target under the pointer first, then by the stage, which always
// ends the drag.
//
// Only drags out of the chip grid (source 15) have routes: onto a chip grid
// (15) "CHIP_COMPOUND_S" type 1 with the place under the pointer; onto a
// mount chip hole (16, a ChipItemView whose index is the hole) the mount
// chip action; onto an equipment chip hole (18, a ChipHole) the chip inlay
// (op 349). A hole holding a chip of level 8 refuses (the chip's coloured
// name and client text 2129); one holding another chip asks first (2134 or
// 2130 by the redundancy kind), and the yes-action uses the hole and chip of
// the drop. Drags from other containers (the bag, a general's slot, the
// store, the buy-back list) and a release over the scene change nothing:
// no screen of this client starts them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/ItemVo.h"

class ItemView;
class ChipItemVo;

class ItemDragMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "ITEMDRAGMEDIATOR";
    static constexpr const char* DRAG_NAME = "DragItemView";
    static constexpr int32_t TOP_LEVEL = 8;
    static constexpr uint32_t TEXT_TOP_LEVEL = 2129, TEXT_ALL_TAKEN = 2134, TEXT_OVER_CAP = 2130;
    static constexpr double CELL = 58;

    explicit ItemDragMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ItemDragMediator() override;

    struct Target {
        std::shared_ptr<rt::DisplayObject> sprite;
        int32_t code = 0;
    };
    void addTargetView(const std::shared_ptr<rt::DisplayObject>& sprite, int32_t code);
    const std::vector<Target>& targets() const { return targets_; }
    // The code of the first registration of a sprite, or -1.
    int32_t codeOf(const rt::DisplayObject* sprite) const;
    int32_t status = 1;

    // Starts a drag with the cell as drag image (a locked item does not drag).
    void startDrag(const std::shared_ptr<ItemView>& cell);
    const std::shared_ptr<ItemView>& dragImage() const { return drag_; }

    // The alert text for a hole chip: its coloured name and the text.
    static std::string holeText(const ItemVo& chip, uint32_t text);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void follow();
    void releaseOn(const rt::DisplayObject& target);
    void endDrag();
    void dropOnGrid(const rt::DisplayObject& target, int32_t number);
    void dropOnMountHole(const rt::DisplayObject& target, const std::shared_ptr<ChipItemVo>& dragged);
    void dropOnEquipHole(const rt::DisplayObject& target, const std::shared_ptr<ChipItemVo>& dragged);
    // Refuses a level-8 hole chip, asks before merging into another one;
    // true when `act` may run at once (an empty hole).
    bool holeHasChip(const ItemVoPtr& holeChip, const std::shared_ptr<ChipItemVo>& dragged,
                     const std::function<void()>& act);

    std::vector<Target> targets_;
    std::shared_ptr<ItemView> drag_;
    rt::ListenerScope dragListeners_;
};

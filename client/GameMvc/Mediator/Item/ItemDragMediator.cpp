/*
 * Carries one drag at a time from the pressed cell to a request. Notifications register targets or
 * start a drag; startDrag puts the cell on the stage and wires listeners that last until endDrag.
 * A release over a target reaches releaseOn, which picks a route from the source and target codes,
 * and the hole routes pass through holeHasChip, which may put an alert before the request. Then
 * the stage's own release listener calls endDrag, so the routes must read all they need from drag_
 * before that.
 */
#include "GameMvc/Mediator/Item/ItemDragMediator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "tool/ClientTextSeam.h"
#include "tool/CursorsTool.h"
#include "tool/StringTool.h"
#include "view/Item/ChipHole.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/ItemView.h"
#include "view/layout/GridView.h"
#include "xmlUtils/ItemXmlUtil.h"

ItemDragMediator::ItemDragMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

ItemDragMediator::~ItemDragMediator() = default;

void ItemDragMediator::addTargetView(const std::shared_ptr<rt::DisplayObject>& sprite, int32_t code) {
    // Null sprites are dropped here, which lets the loops over targets_ dereference each sprite
    // without a test. The list shares ownership and drops no entries, so a registered sprite lives
    // at least as long as this mediator.
    if (sprite) targets_.push_back({sprite, code});
}

int32_t ItemDragMediator::codeOf(const rt::DisplayObject* sprite) const {
    for (const auto& target : targets_)
        if (target.sprite.get() == sprite) return target.code;
    return -1;
}

std::string ItemDragMediator::holeText(const ItemVo& chip, uint32_t text) {
    return chip.colorName() + ClientText::get(text);
}

void ItemDragMediator::startDrag(const std::shared_ptr<ItemView>& cell) {
    rt::Stage* stage = GameConst::stage;
    if (!cell || cell->isLock() || !stage) return;
    // Ends a drag still running, so that its listeners go and its targets get their mouse children
    // back before new ones are wired.
    if (drag_) endDrag();
    if (auto stale = stage->getChildByName(DRAG_NAME)) stage->removeChild(stale);
    drag_ = cell;
    drag_->setName(DRAG_NAME);
    // The image is centred under the pointer, so if it took input it would catch the release
    // instead of the target below it.
    drag_->setMouseEnabled(false), drag_->setMouseChildren(false);
    drag_->setButtonMode(true);
    stage->addChild(drag_);
    if (CursorsTool::cursor()) CursorsTool::setCursorIndex();
    // Places the image at once; otherwise it would stay at the cell's old coordinates until the
    // first mouse move.
    follow();
    dragListeners_.listen(*stage, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event&) { follow(); });
    for (size_t i = 0; i < targets_.size(); ++i) {
        const auto& target = targets_[i];
        // A sprite registered more than once listens once.
        if (std::any_of(targets_.begin(), targets_.begin() + long(i),
                        [&](const Target& t) { return t.sprite == target.sprite; }))
            continue;
        auto* sprite = dynamic_cast<rt::DisplayObjectContainer*>(target.sprite.get());
        if (sprite) sprite->setMouseChildren(false);
        const rt::DisplayObject* raw = target.sprite.get();
        // The raw pointer stays valid because targets_ owns the sprite.
        dragListeners_.listen(*target.sprite, rt::MouseEvent::MOUSE_UP, [this, raw](rt::Event& e) {
            if (e.currentTarget() == raw) releaseOn(*raw);
        });
    }
    // The event bubbles up from the target, so this runs after releaseOn, while drag_ was still
    // set. A release over no target comes straight here and just ends the drag.
    dragListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { endDrag(); });
}

void ItemDragMediator::follow() {
    rt::Stage* stage = GameConst::stage;
    if (!drag_ || !stage) return;
    // Half the size is taken off to centre the image: 58 wide with the pointer at x 300, it is
    // placed at 271.
    drag_->setPosition(stage->mouseX() - drag_->w / 2, stage->mouseY() - drag_->h / 2);
}

void ItemDragMediator::releaseOn(const rt::DisplayObject& target) {
    if (!drag_ || !drag_->itemVo()) return;
    const int32_t code = codeOf(&target);
    // The cell's own container wins if it is the chip grid, so a chip shown there counts as coming
    // from the grid even when its item names another container.
    const int32_t source = drag_->containerType == ContainerType::CHIP_SYNETHESIS ? ContainerType::CHIP_SYNETHESIS
                                                                                  : drag_->itemVo()->containerType;
    if (source != ContainerType::CHIP_SYNETHESIS) return;
    // Null for an item that is no chip. The grid route needs only the item number, but both hole
    // routes need the chip itself.
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(drag_->itemVo());
    if (code == ContainerType::CHIP_SYNETHESIS) dropOnGrid(target, drag_->itemVo()->number);
    else if (code == ContainerType::MOUNT_CHIP && chip) dropOnMountHole(target, chip);
    else if (code == ContainerType::EQUIPMENT_CHIP && chip) dropOnEquipHole(target, chip);
}

void ItemDragMediator::dropOnGrid(const rt::DisplayObject& target, int32_t number) {
    const auto* grid = dynamic_cast<const GridView*>(&target);
    rt::Stage* stage = GameConst::stage;
    if (!grid || !stage) return;
    const rt::Point local = grid->globalToLocal({stage->mouseX(), stage->mouseY()});
    const double pitch = CELL + grid->hGap();
    // Floor, not a plain cast, so a point just left of the grid gives -1 instead of 0. With a gap
    // of 4 the pitch is 62, and the point (130, 70) gives column 2 and row 1, which is place 7 in
    // a grid of 5 columns.
    const int column = int(std::floor(local.x / pitch));
    const int row = int(std::floor(local.y / pitch));
    ChipCompoundRequest drop;
    drop.type = ChipCompoundRequest::DROP;
    drop.descPos = row * grid->columns() + column;
    // Stays null when the place holds no ItemView, so the receiver must expect a drop without a
    // destination item.
    drop.descItemView = std::dynamic_pointer_cast<ItemView>(grid->findItemAt(drop.descPos));
    drop.sourceItemView = std::dynamic_pointer_cast<ItemView>(grid->findItemByNumber(number));
    send(PacketConst::CHIP_COMPOUND_S, drop);
}

bool ItemDragMediator::holeHasChip(const ItemVoPtr& holeChip, const std::shared_ptr<ChipItemVo>& dragged,
                                   const std::function<void()>& act) {
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(holeChip);
    if (!chip) return true;
    AlertOptions alert;
    alert.isMask = true;
    if (chip->level >= TOP_LEVEL) {
        // No yes-action is set on this path, so the alert only informs and the drop ends here.
        alert.desc = holeText(*chip, TEXT_TOP_LEVEL);
    } else {
        const auto [kind, value] = ItemXmlUtil::getChipRedundancy(*chip, *dragged);
        const uint32_t text = kind == 1 ? TEXT_ALL_TAKEN : TEXT_OVER_CAP;
        alert.desc = StringTool::replace(holeText(*chip, text), "{p}", std::to_string(value));
        alert.hasNoBtn = true;
        // The alert keeps its own copy of act and may run it long after this method has returned
        // false, so act must capture values and no references to locals of the drop.
        alert.yesFun = act;
    }
    send(EventConst::SHOW_ALERT, alert);
    return false;
}

void ItemDragMediator::dropOnMountHole(const rt::DisplayObject& target, const std::shared_ptr<ChipItemVo>& dragged) {
    const auto* hole = dynamic_cast<const ChipItemView*>(&target);
    if (!hole) return;
    // For hole 3 and chip number 1042 the list is {1, 3, 1042}.
    const std::vector<int32_t> action{1, hole->index, dragged->number};
    auto act = [this, action] { send(PacketConst::MOUNT_CHIP_ACTION_S, action); };
    if (holeHasChip(hole->itemVo(), dragged, act)) act();
}

void ItemDragMediator::dropOnEquipHole(const rt::DisplayObject& target, const std::shared_ptr<ChipItemVo>& dragged) {
    const auto* hole = dynamic_cast<const ChipHole*>(&target);
    // A hole that is not open ignores the drop without any alert.
    if (!hole || !hole->holeOpen()) return;
    const int32_t equipment = hole->equipmentNumber(), position = hole->holePosition();
    const int32_t general = hole->generalId(), chip = dragged->number;
    // Captures plain numbers only and looks up the proxy when it runs, so it depends neither on
    // the hole view nor on this mediator still being there.
    auto act = [equipment, position, general, chip] {
        if (auto workshop = rt::find<EquipmentProxy>())
            workshop->insertChip(ContainerType::GENERAL, equipment, chip, position, general);
        else rt::trace("ItemDragMediator: no EquipmentProxy registered; the chip inlay is not sent");
    };
    if (holeHasChip(hole->holeChip(), dragged, act)) act();
}

void ItemDragMediator::endDrag() {
    dragListeners_.clear();
    // Sets the flag to true on every container target, whatever it was before the drag, so a
    // target cannot keep its children closed to the mouse across a drag.
    for (const auto& target : targets_)
        if (auto* sprite = dynamic_cast<rt::DisplayObjectContainer*>(target.sprite.get()))
            sprite->setMouseChildren(true);
    if (drag_ && drag_->parent()) drag_->parent()->removeChild(drag_);
    drag_ = nullptr;
}

std::vector<std::string> ItemDragMediator::listNotificationInterests() const {
    return {EventConst::ITEM_DRAG_M, EventConst::ITEM_DRAG_ADD_TARGETVIEW, EventConst::CHANGE_DRAG_STATUS};
}

void ItemDragMediator::handleNotification(const rt::Notification& note) {
    if (const auto* cell = note.body(EventConst::ITEM_DRAG_M)) return startDrag(*cell);
    if (const auto* target = note.body(EventConst::ITEM_DRAG_ADD_TARGETVIEW))
        return addTargetView(target->sprite, target->code);
    if (const auto* value = note.body(EventConst::CHANGE_DRAG_STATUS)) status = *value;
}

GAME_MEDIATOR(ItemDragMediator)

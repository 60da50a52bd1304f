/*
 * Shows the bag items of chosen types as a scrolling grid and lets the player pick one.
 * changeItemTypes() stores the filter, builds the display on first use and shows it, which lists
 * the bag afresh; between showings handleNotification() patches single cells instead. One
 * selection clip is shared by the cells, and the cell it is attached to counts as the marked one.
 * A picked equipment piece is written to EquipmentProxy before the notification goes out, so its
 * listeners can read the choice there.
 */
#include "GameMvc/Mediator/equipment/EquipmentBackpackMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/ContainerType.h"
#include "rt/core/Event.h"
#include "rt/display/Bitmap.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/Assets.h"
#include "view/Item/ItemView.h"
#include "view/comm/DragScroll.h"
#include "view/layout/GridView.h"

namespace {
constexpr int32_t EQUIPMENT = 1;
}

EquipmentBackpackMediator::EquipmentBackpackMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

EquipmentBackpackMediator::~EquipmentBackpackMediator() = default;

// The filter is stored first because show() lists with it. Parent and position matter only for the
// call that builds; later calls change the filter and leave the pane where it is.
void EquipmentBackpackMediator::changeItemTypes(std::vector<int32_t> types,
                                                const std::shared_ptr<rt::DisplayObjectContainer>& parent, double x,
                                                double y, int32_t show) {
    itemTypes = std::move(types);
    showType = show;
    if (!hasComponent()) build(parent, x, y);
    this->show();
}

void EquipmentBackpackMediator::build(const std::shared_ptr<rt::DisplayObjectContainer>& parent, double x, double y) {
    container_ = rt::make<rt::Sprite>();
    container_->setName("equipmentBag");
    container_->setPosition(x, y);
    window_ = rt::make<rt::Sprite>();
    window_->setScrollRect(rt::Rect{0, 0, PANE_W, PANE_H});
    background_ = rt::make<rt::Sprite>();
    // The tiles are mere backdrop; without mouse input they cannot become the target of a tap.
    background_->setMouseEnabled(false);
    background_->setMouseChildren(false);
    gridView = rt::make<GridView>(PANE_W, PANE_H, COLUMNS, int(CELL), int(CELL), GAP, GAP, true);
    window_->addChild(background_);
    window_->addChild(gridView);
    container_->addChild(window_);
    scroll_ = std::make_unique<DragScroll>(window_);
    listeners_.listen(*gridView, rt::MouseEvent::CLICK, [this](rt::Event& e) { pick(e); });
    if (parent) parent->addChild(container_);
    ComponentBaseMediator::init(container_);
}

bool EquipmentBackpackMediator::listedKind(const ItemVo& item) const {
    return std::find(itemTypes.begin(), itemTypes.end(), item.type) != itemTypes.end();
}

// Relisting takes the selection clip off its cell, so nothing is marked after a showing until the
// next pick or selectItemview().
void EquipmentBackpackMediator::show() {
    if (!hasComponent()) return;
    ComponentBaseMediator::show();
    list();
    pauseMark();
}

void EquipmentBackpackMediator::hide() {
    if (!hasComponent()) return;
    ComponentBaseMediator::hide();
    pauseMark();
}

void EquipmentBackpackMediator::list() {
    if (!gridView) return;
    // The clip is taken off before the cells go, so it does not stay on a discarded one.
    if (mark_ && mark_->parent()) mark_->parent()->removeChild(mark_);
    for (const auto& cell : gridView->getItems()) {
        gridView->removeItem(cell);
        if (cell->parent()) cell->parent()->removeChild(cell);
    }
    if (auto bag = rt::find<BackpackProxy>())
        for (const auto& item : bag->getItemsByTypes1(itemTypes, showType))
            if (item) addCell(item);
    drawBackground();
}

void EquipmentBackpackMediator::addCell(const ItemVoPtr& item) {
    auto cell = rt::make<ItemView>(nullptr, true);
    cell->init(item, true);
    cell->containerType = ContainerType::EQUIPMENT_BACKPACK;
    gridView->addItem(cell);
}

void EquipmentBackpackMediator::drawBackground() {
    if (!background_ || !gridView) return;
    background_->removeChildren();
    // Empty cells under the grid, down to at least the window's height.
    const int used = int(gridView->getItems().size());
    // Division rounded up: with 4 columns, 9 items would give (9 + 3) / 4 = 3 rows, and no items
    // give 0.
    const int rowsUsed = (used + COLUMNS - 1) / COLUMNS;
    const int rowsShown = int(std::ceil(PANE_H / (CELL + GAP)));
    const int rows = std::max(rowsUsed, rowsShown);
    if (auto picture = Assets::getInstance().bgBitmapData())
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < COLUMNS; ++c) {
                auto tile = rt::make<rt::Bitmap>(picture);
                tile->setPosition(c * (CELL + GAP), r * (CELL + GAP));
                background_->addChild(tile);
            }
    // The scroll height counts only rows that hold items, so the empty filler rows add no
    // scrolling; it never falls below the window's height.
    if (scroll_) scroll_->setContentHeight(std::max(PANE_H, rowsUsed * (CELL + GAP)));
}

// The pointers do not own the cells and hold only until the grid drops them, so do not keep them
// across a relisting or a removal.
std::vector<ItemView*> EquipmentBackpackMediator::cells() const {
    std::vector<ItemView*> out;
    if (gridView)
        for (const auto& c : gridView->getItems())
            if (auto* v = dynamic_cast<ItemView*>(c.get())) out.push_back(v);
    return out;
}

// Searches by the item's number, the key that the lock and removal handling also use.
ItemView* EquipmentBackpackMediator::cellOf(int32_t number) const {
    for (auto* c : cells())
        if (c->itemVo() && c->itemVo()->number == number) return c;
    return nullptr;
}

// Several listed items may share a config id; the first in grid order is returned.
ItemView* EquipmentBackpackMediator::getItemViewByPropId(int32_t configId) const {
    for (auto* c : cells())
        if (c->itemVo() && c->itemVo()->id == configId) return c;
    return nullptr;
}

ItemView* EquipmentBackpackMediator::markedCell() const {
    return mark_ ? dynamic_cast<ItemView*>(mark_->parent()) : nullptr;
}

void EquipmentBackpackMediator::mark(ItemView& cell, bool play) {
    // The clip is created at first need and only if its skin library is present; otherwise marking
    // does nothing.
    if (!mark_ && rt::skinLibrary(Assets::LIBRARY)) mark_ = Assets::getInstance().getItemSelectEffect();
    if (!mark_) return;
    // Centres the clip, which may be larger than the cell: a 50 wide cell and a 60 wide clip give
    // x = -5.
    mark_->setPosition((cell.width() - mark_->width()) / 2, (cell.height() - mark_->height()) / 2);
    cell.addChild(mark_);
    mark_->setPaused(!play);
}

void EquipmentBackpackMediator::pauseMark() {
    if (mark_) mark_->setPaused(true);
}

// Moves the mark only: unlike a tap, it neither changes the proxy's selection nor sends a
// notification. A number that is not listed leaves the old mark in place.
void EquipmentBackpackMediator::selectItemview(int32_t number) {
    if (auto* cell = cellOf(number)) mark(*cell, true);
}

void EquipmentBackpackMediator::pick(rt::Event& e) {
    auto* node = dynamic_cast<rt::DisplayObject*>(e.target());
    while (node && node->parent() != gridView.get()) node = node->parent();
    auto* cell = dynamic_cast<ItemView*>(node);
    if (!cell || !cell->itemVo() || cell->itemVo()->isLock) return;
    const ItemVoPtr item = cell->itemVo();
    // Items of other types get the mark but leave the proxy's selection untouched.
    if (item->type == EQUIPMENT)
        if (auto proxy = rt::find<EquipmentProxy>()) {
            proxy->selectedVO.type = EquipmentSelectedVO::BAG_PIECE;
            proxy->selectedVO.item = item;
            send(EventConst::EQUIPMENT_PANEL_SELECTED);
        }
    mark(*cell, true);
}

std::vector<std::string> EquipmentBackpackMediator::listNotificationInterests() const {
    return {EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, EventConst::BACKPACK_LOCK_ITEM1};
}

void EquipmentBackpackMediator::handleNotification(const rt::Notification& note) {
    if (!hasComponent()) return;
    if (const ItemCountChange* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        const ItemVoPtr& item = change->item;
        if (item && listedKind(*item)) {
            if (change->kind == ItemCountChange::ADDED) {
                addCell(item);  // no show-type test for an added item
                drawBackground();
            } else if (change->kind == ItemCountChange::REMOVED) {
                // removeItemById() gives back the cell, which is then also detached from its
                // display parent; a null result means the item was not listed.
                if (auto cell = gridView->removeItemById(item->number)) {
                    if (mark_ && mark_->parent() == cell.get()) cell->removeChild(mark_);
                    if (cell->parent()) cell->parent()->removeChild(cell);
                }
                drawBackground();
            } else if (change->kind == ItemCountChange::STACK) {
                // A new stack size leaves the number of cells unchanged, so the label is enough
                // and the background is not redrawn.
                if (auto* cell = cellOf(item->number)) cell->updateLabel(item->currentStack);
            }
        }
        // Runs for every item count change, also for types not listed here, and after the cells
        // are up to date.
        if (afterBagChange) afterBagChange();
    } else if (const ItemLockChange* lock = note.body(EventConst::BACKPACK_LOCK_ITEM1)) {
        if (auto* cell = cellOf(lock->number)) cell->setLock(lock->locked);
    }
}

GAME_MEDIATOR(EquipmentBackpackMediator)

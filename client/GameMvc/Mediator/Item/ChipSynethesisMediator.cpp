/*
 * Lays the bag's chips, and equipment if the options ask for it, out as cells of a grid that
 * scrolls inside a clipped window, and turns mouse presses into drags, selection, lock requests or
 * scrolling. init builds the display tree and its listeners once; setParent then docks that tree
 * in a host and shows it, which fills the grid from BackpackProxy. After that, notifications add,
 * remove, move or refresh single cells, and those that change the layout end in drawBackground,
 * which measures the content and clamps the scroll again. Cell presses and scroll drags share one
 * set of stage listeners, so a new press replaces the gesture before it.
 */
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "rt/display/Bitmap.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/Assets.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/CursorsTool.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/ItemView.h"
#include "view/layout/GridView.h"

namespace {
constexpr int32_t CHIP_TYPE = 28;
constexpr int32_t EQUIP_TYPE = 1;
constexpr double PANE_EXTRA = 23;
constexpr double TALL_EXTRA = 3;
}  // namespace

ChipSynethesisMediator::ChipSynethesisMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(name, std::move(view)) {}

ChipSynethesisMediator::~ChipSynethesisMediator() = default;

// Decides which bag records get a cell, for refill and for bag changes alike. A record of type 1
// passes only with isShowEquip set; type 28 passes either way.
bool ChipSynethesisMediator::listed(const ItemVo& item) const {
    return item.type == CHIP_TYPE || (options_.isShowEquip && item.type == EQUIP_TYPE);
}

void ChipSynethesisMediator::init(const ChipGridOptions& options) {
    // A second call changes nothing, not even the options, so the listeners below are added once.
    if (hasComponent()) return;
    options_ = options;
    own_ = rt::make<rt::Sprite>();
    window_ = rt::make<rt::Sprite>();
    window_->setScrollRect(rt::Rect{0, 0, options_.w + PANE_EXTRA, options_.h});
    panel_ = rt::make<rt::Sprite>();
    background_ = rt::make<rt::Sprite>();
    // The tiles take no mouse input, so a press between cells falls through to the clear face that
    // drawBackground draws on the panel.
    background_->setMouseEnabled(false), background_->setMouseChildren(false);
    grid_ = rt::make<GridView>(options_.w, options_.h, options_.hcount, int(CELL), int(CELL), options_.hInterval,
                               options_.hInterval, true);
    panel_->addChild(background_);
    panel_->addChild(grid_);
    window_->addChild(panel_);
    own_->addChild(window_);
    ComponentBaseMediator::init(own_);
    send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{grid_, ContainerType::CHIP_SYNETHESIS});
    listeners_.listen(*grid_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { press(e); });
    listeners_.listen(*window_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { startScrollDrag(e); });
    listeners_.listen(*window_, rt::MouseEvent::MOUSE_WHEEL, [this](rt::Event& e) {
        // A positive delta scrolls towards the top: delta 3 at scroll 150 asks for 150 - 3 * 40 =
        // 30.
        scrollTo(scrollY_ - static_cast<rt::MouseEvent&>(e).delta * WHEEL_STEP);
    });
    if (auto* host = options_.chipView.get()) {
        if (auto all = rt::skinPart(host, "allBtn", NAME)) {
            ButtonTool::addLabel(*all, ClientText::get(TEXT_ALL));
            listeners_.listen(*all, rt::MouseEvent::CLICK, [this](rt::Event&) {
                ChipCompoundRequest all;
                all.type = ChipCompoundRequest::MERGE_ALL;
                send(PacketConst::CHIP_COMPOUND_S, all);
            });
        }
        if (auto arrange = rt::skinPart(host, "arrangeBtn", NAME)) {
            ButtonTool::addLabel(*arrange, ClientText::get(TEXT_ARRANGE));
            listeners_.listen(*arrange, rt::MouseEvent::CLICK, [this](rt::Event&) { refill(); });
        }
    }
    drawBackground();
}

// Needs init first, since without own_ it returns. Calling it again with another host drops the
// listeners on the former one, so only the latest host moves the grid on and off.
void ChipSynethesisMediator::setParent(const std::shared_ptr<rt::DisplayObjectContainer>& host, double x, double y) {
    if (!host || !own_) return;
    show();
    host_ = host;
    hostListeners_.clear();
    hostListeners_.listen(*host, rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        if (e.target() == host_.get()) host_->addChild(own_);
    });
    hostListeners_.listen(*host, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        // The parent is checked because own_ may have been put elsewhere meanwhile, and then this
        // host must leave it alone.
        if (e.target() == host_.get() && own_->parent() == host_.get()) host_->removeChild(own_);
    });
    host->addChild(own_);
    own_->setPosition(x, y);
}

void ChipSynethesisMediator::show() {
    ComponentBaseMediator::show();
    refill();
}

// Builds new cells rather than reusing the old ones, so the selection is dropped and ItemView
// pointers taken earlier must not be kept. The scroll position stays, as far as the new content
// height allows.
void ChipSynethesisMediator::refill() {
    if (!grid_) return;
    for (const auto& cell : grid_->getItems()) {
        grid_->removeItem(cell);
        if (cell->parent()) cell->parent()->removeChild(cell);
    }
    // current_ is a plain pointer that does not keep its cell alive, so every path here that takes
    // a cell out of the grid also resets it.
    current_ = nullptr;
    if (auto bag = rt::find<BackpackProxy>())
        for (const auto& item : bag->items())
            if (item && listed(*item)) addCell(item);
    drawBackground();
}

// A negative place leaves the choice of place to the grid. A given place that is already taken
// falls back to the same choice, so the record still gets a cell.
void ChipSynethesisMediator::addCell(const ItemVoPtr& item, int place) {
    std::shared_ptr<ItemView> cell;
    if (item->type == CHIP_TYPE) {
        cell = rt::make<ChipItemView>(nullptr, true);
    } else {
        cell = rt::make<ItemView>(nullptr, true);
    }
    fillCell(*cell, item, false);
    if (place < 0) {
        grid_->addItem(cell);
        return;
    }
    try {
        grid_->addItemAt(place, cell);
    } catch (const GridSlotTaken&) {
        grid_->addItem(cell);
    }
}

// With refill false a new cell is set up, with true an existing one takes changed data. The lock
// badge is set only when both the cell and the record are of the chip kind; equipment cells skip
// it.
void ChipSynethesisMediator::fillCell(ItemView& cell, const ItemVoPtr& item, bool refill) {
    // A fill takes the item's own container; the grid's cells keep 15 and
    // show the chip lock by it.
    if (refill) cell.changeData(item);
    else cell.init(item, true);
    cell.containerType = ContainerType::CHIP_SYNETHESIS;
    auto* chipCell = dynamic_cast<ChipItemView*>(&cell);
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(item);
    if (chipCell && chip) chipCell->setChipLock(chip->isLockChip);
}

void ChipSynethesisMediator::drawBackground() {
    if (!background_ || !grid_) return;
    background_->removeChildren();
    const double gridHeight = grid_->backgroundHeight();
    // Content that fits is stretched to the window height, which leaves nothing to scroll. Taller
    // content gets 3 px more: 383 px of rows in a 305 px window give 386, a scroll range of 81.
    const double height = gridHeight > options_.h ? gridHeight + TALL_EXTRA : options_.h;
    auto picture = Assets::getInstance().bgBitmapData();
    double drawn = height;
    if (picture) {
        const double pw = picture->width(), ph = picture->height();
        if (options_.hInterval == 0) {
            for (double y = 0; y < height; y += ph)
                for (double x = 0; x < options_.w; x += pw) {
                    auto tile = rt::make<rt::Bitmap>(picture);
                    tile->setPosition(x, y);
                    background_->addChild(tile);
                }
        } else {
            // The row count divides by BG_ROW, not by the picture's height plus the gap, so the
            // tiles can reach past the content. At height 305 there are 6 rows; with a 58 px
            // picture and gaps of 20 they span 6 * 78 = 468, which becomes drawn while the scroll
            // range still follows 305.
            const int rows = int(std::floor(height / BG_ROW));
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < options_.hcount; ++c) {
                    auto tile = rt::make<rt::Bitmap>(picture);
                    tile->setPosition(c * (pw + options_.hInterval), r * (ph + options_.hInterval));
                    background_->addChild(tile);
                }
            drawn = std::max(height, rows * (ph + options_.hInterval));
        }
    }
    panel_->setScrollRect(rt::Rect{0, 0, options_.w + PANE_EXTRA, drawn});
    contentHeight_ = height;  // the grid's rows, however far the tiles reach
    // A clear face under the grid takes the presses of its empty places.
    panel_->graphics().clear();
    panel_->graphics().beginFill(0x000000, 0);
    panel_->graphics().drawRect(0, 0, options_.w, drawn);
    panel_->graphics().endFill();
    // The content may have shrunk since the last draw, so the old position is clamped again: a
    // scroll of 81 returns to 0 once the rows fit the window.
    scrollTo(scrollY_);
}

void ChipSynethesisMediator::startScrollDrag(rt::Event& e) {
    e.stopPropagation();
    if (!GameConst::stage) return;
    pressListeners_.clear();
    pressed_ = nullptr;
    // Each move is measured from the press, not from the last move, so steps do not add up errors.
    // A press at stage y 200 with scroll 40, moved to 170, gives 40 - (170 - 200) = 70.
    const double fromY = static_cast<rt::MouseEvent&>(e).stageY, startScroll = scrollY_;
    pressListeners_.listen(*GameConst::stage, rt::MouseEvent::MOUSE_MOVE, [this, fromY, startScroll](rt::Event& m) {
        scrollTo(startScroll - (static_cast<rt::MouseEvent&>(m).stageY - fromY));
    });
    pressListeners_.listen(*GameConst::stage, rt::MouseEvent::MOUSE_UP,
                           [this](rt::Event&) { pressListeners_.clear(); });
}

void ChipSynethesisMediator::scrollTo(double y) {
    if (!window_) return;
    // The inner max keeps the upper bound from going below 0, which std::clamp requires.
    scrollY_ = std::clamp(y, 0.0, std::max(0.0, contentHeight_ - options_.h));
    window_->setScrollRect(rt::Rect{0, scrollY_, options_.w + PANE_EXTRA, options_.h});
}

void ChipSynethesisMediator::press(rt::Event& e) {
    // The press may land on a part deep inside a cell, so this climbs to the direct child of the
    // grid. A press on the grid itself climbs past the root and ends at null, which matches no
    // cell.
    auto* node = dynamic_cast<rt::DisplayObject*>(e.target());
    while (node && node->parent() != grid_.get()) node = node->parent();
    std::shared_ptr<ItemView> cell;
    for (const auto& c : grid_->getItems())
        if (c.get() == node) cell = std::dynamic_pointer_cast<ItemView>(c);
    if (!cell || !cell->itemVo()) return;  // an empty place: the window's scroll drag takes it
    // Without this the press would bubble up to the window and start a scroll drag as well.
    e.stopPropagation();
    if (!GameConst::stage) return;
    pressListeners_.clear();
    pressed_ = cell;
    // In lock mode no move listener is added, so a slightly shaky press still ends as a tap and
    // reaches released.
    if (!lockStatus)
        pressListeners_.listen(*GameConst::stage, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event&) {
            // The cell is copied out first because pressed_ is reset before the clone is sent.
            // Clearing the listeners makes the first move the only one that starts a drag, and the
            // release after it no longer counts as a tap.
            auto source = pressed_;
            pressListeners_.clear();
            pressed_ = nullptr;
            if (source) send(EventConst::ITEM_DRAG_M, source->clone());
        });
    pressListeners_.listen(*GameConst::stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
        auto source = pressed_;
        pressListeners_.clear();
        pressed_ = nullptr;
        if (source) released(*source);
    });
}

// One highlight clip serves the whole grid, created at the first tap once its skin library is
// loaded. It is centred, so a clip larger than the cell gets a negative offset: 70 px over 58 px
// sits at -6.
void ChipSynethesisMediator::released(ItemView& cell) {
    if (!highlight_ && rt::skinLibrary(Assets::LIBRARY)) highlight_ = Assets::getInstance().getItemSelectEffect();
    if (highlight_) {
        highlight_->setPosition((cell.width() - highlight_->width()) / 2, (cell.height() - highlight_->height()) / 2);
        cell.addChild(highlight_);
    }
    current_ = &cell;
    if (lockStatus && cell.itemVo()) {
        ChipCompoundRequest lock;
        lock.type = ChipCompoundRequest::LOCK;
        // The request names the chip by its item number, not by its place in the grid.
        lock.index = cell.itemVo()->number;
        send(PacketConst::CHIP_COMPOUND_S, lock);
    }
}

// Searches by config id, which several items can share; the first match in the grid's order wins.
ItemView* ChipSynethesisMediator::getItemViewByPropId(int32_t id) const {
    if (!grid_) return nullptr;
    for (const auto& c : grid_->getItems())
        if (c->itemVo() && c->itemVo()->id == id) return dynamic_cast<ItemView*>(c.get());
    return nullptr;
}

// Gives null for an empty place, and also for a cell whose record is not a ChipItemVo, such as
// equipment.
std::shared_ptr<ChipItemVo> ChipSynethesisMediator::getChipVoByIndex(int place) const {
    auto cell = grid_ ? grid_->findItemAt(place) : nullptr;
    return cell ? std::dynamic_pointer_cast<ChipItemVo>(cell->itemVo()) : nullptr;
}

void ChipSynethesisMediator::removeItem(const ItemVoPtr& chip) {
    if (!grid_ || !chip) return;
    // The lookup key is the item number, despite the name of the grid's method. The returned
    // pointer keeps the cell alive while it is compared with current_ and taken off its parent.
    auto cell = grid_->removeItemById(chip->number);
    if (!cell) return;
    if (current_ == cell.get()) current_ = nullptr;
    if (cell->parent()) cell->parent()->removeChild(cell);
}

std::vector<std::string> ChipSynethesisMediator::listNotificationInterests() const {
    return {EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, EventConst::CHIP_MOVE, EventConst::CHIP_LOCK,
            EventConst::CHIP_INFO_CHANGE, EventConst::CHIP_LOCK_CANCEL};
}

void ChipSynethesisMediator::handleNotification(const rt::Notification& note) {
    if (const auto* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        // Bag changes are skipped while the grid is not shown; show refills from the bag, which
        // makes up for them. Moves and chip changes below are applied even then.
        if (!shown() || !grid_ || !change->item || !listed(*change->item)) return;
        if (change->kind == ItemCountChange::ADDED) {
            addCell(change->item);
            drawBackground();
        } else if (change->kind == ItemCountChange::REMOVED) {
            removeItem(change->item);
            drawBackground();
        }
        return;
    }
    if (const auto* move = note.body(EventConst::CHIP_MOVE)) {
        if (!grid_) return;
        auto cell = grid_->removeItemAt(move->from);
        if (!cell) return;
        if (current_ == cell.get()) current_ = nullptr;
        if (cell->parent()) cell->parent()->removeChild(cell);
        // The moved chip gets a new cell built from the same record, so a selected chip loses its
        // selection when it moves.
        if (auto item = cell->itemVo()) addCell(item, move->to);
        drawBackground();
        return;
    }
    if (const auto* lock = note.body(EventConst::CHIP_LOCK)) {
        if (!shown() || !grid_) return;
        if (auto* chip = dynamic_cast<ChipItemView*>(grid_->findItemByNumber(lock->number).get()))
            chip->setChipLock(lock->locked);
        return;
    }
    if (const auto* chip = note.body(EventConst::CHIP_INFO_CHANGE)) {
        if (!grid_ || !*chip) return;
        if (auto* cell = dynamic_cast<ItemView*>(grid_->findItemByNumber((*chip)->number).get()))
            fillCell(*cell, *chip, true);
        return;
    }
    // Leaving lock mode takes effect from the next press on, which can drag cells again.
    if (note.is(EventConst::CHIP_LOCK_CANCEL)) {
        CursorsTool::setCursor(nullptr);
        lockStatus = false;
    }
}

GAME_MEDIATOR(ChipSynethesisMediator)

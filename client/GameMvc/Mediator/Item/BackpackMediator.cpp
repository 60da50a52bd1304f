/*
 * Shows one page of the bag at a time and turns taps into selection, opening of closed cells, or
 * move and use requests. Choosing a tab only sends a request; the cells are rebuilt when the page
 * notification arrives. Item positions count through the whole bag, and currentPage converts them
 * to slots of the visible grid, so it must be right before a page is filled. The countdown for
 * closed cells runs on its own timer, independent of the skin, and its text is written to the
 * counting cell while one is shown. Most entry points therefore check that the skin and grid
 * exist.
 */
#include "GameMvc/Mediator/Item/BackpackMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Items.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "VO/YoungGuideVO.h"
#include "rt/display/Bitmap.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/EmptyItemView.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/layout/GridView.h"

namespace {
constexpr int32_t CHIP_TYPE = 28;
constexpr int32_t EQUIP_TYPE = 1;
constexpr double SHOW_GENERAL_X_SCALE = -0.45;

std::string withP(uint32_t id, const std::string& value) {
    return StringTool::replace(ClientText::get(id), "{p}", value);
}
}  // namespace

BackpackMediator::BackpackMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(name, std::move(view)) {
    // Connected in the constructor because setLeftTime can start the countdown before the skin
    // exists; tick itself checks for the skin.
    listeners_.listen(timer_, rt::TimerEvent::TIMER, [this](rt::Event&) { tick(); });
}

BackpackMediator::~BackpackMediator() = default;

std::string BackpackMediator::shortNumber(int32_t value, int32_t limit) {
    // The division drops the remainder: with a limit of 100000, 99999 is written in full and
    // 129999 becomes 12w.
    return value < limit ? std::to_string(value) : std::to_string(value / 10000) + "w";
}

void BackpackMediator::initBoardUI(std::shared_ptr<rt::DisplayObject> skin) {
    // A second call with a skin is ignored, so the tabs, grid and listeners are built only once.
    if (hasComponent() || !skin) return;
    initUI(std::move(skin));
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    iconsView = parts.child("icons");
    if (auto packup = parts.child("packupBtn")) {
        ButtonTool::addLabel(*packup, ClientText::get(TEXT_PACKUP));
        listeners_.listen(*packup, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { send(PacketConst::ITEM_PACKUP_S, int8_t(ContainerType::BACKPACK)); });
    }
    // Titles already set are kept; the client text is used only when there are none. The next line
    // cuts extra titles so that they do not outnumber the pages.
    if (bartitles.empty()) bartitles = StringTool::split(ClientText::get(TEXT_TABS), ",");
    if (bartitles.size() > size_t(PAGES)) bartitles.resize(size_t(PAGES));
    std::vector<TabBar::Tab> tabs;
    for (int i = 0; i < PAGES; ++i)
        if (auto tab = std::dynamic_pointer_cast<rt::MovieClip>(parts.child(("tab" + std::to_string(i)).c_str())))
            tabs.push_back(tab);
    tabBar_ = rt::make<TabBar>();
    // The bar takes over the position of the first skin tab, and the tabs leave the board before
    // they are handed to the bar.
    if (!tabs.empty()) {
        tabBar_->setPosition(tabs.front()->x(), tabs.front()->y());
        for (auto& tab : tabs) board->removeChild(tab);
    }
    board->addChild(tabBar_);
    tabBar_->initByBtuutonSkins(tabs, bartitles, 0);
    // Selected before the listener below is attached, so this first choice does not reach
    // tabSelected; the first page is requested explicitly further down.
    tabBar_->changeTabByIndex(0);
    listeners_.listen(*tabBar_, GameEvent::SELECT_ITEM, [this](rt::Event& e) {
        const auto* event = e.as<GameEvent>();
        if (const int* tab = event ? std::any_cast<int>(&event->data) : nullptr) tabSelected(*tab);
    });
    backgrounds_ = rt::make<rt::Sprite>();
    backgrounds_->setPosition(GRID_X, GRID_Y);
    // The backgrounds are decoration only and must not take taps. They are added before the grid,
    // so the cells are drawn over them.
    backgrounds_->setMouseEnabled(false), backgrounds_->setMouseChildren(false);
    if (auto picture = Assets::getInstance().bgBitmapData())
        for (int i = 0; i < COLUMNS * ROWS; ++i) {
            auto bg = rt::make<rt::Bitmap>(picture);
            bg->setPosition((i % COLUMNS) * (CELL + GAP), (i / COLUMNS) * (CELL + GAP));
            backgrounds_->addChild(bg);
        }
    board->addChild(backgrounds_);
    grid_ = rt::make<GridView>(GRID_W, GRID_H, COLUMNS, int(CELL), int(CELL), int(GAP), int(GAP), false);
    grid_->setPosition(GRID_X, GRID_Y);
    board->addChild(grid_);
    // Sent only after the grid exists, because changePage drops a page that arrives without one.
    send(EventConst::BACKPACK_PAGE_ITEMS_GET, int32_t(0));
    if (auto icons = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(iconsView)) {
        // Gives null when the holder or its label is missing; changeSelfVo tests each label before
        // writing.
        auto label = [&](const char* clip) -> std::shared_ptr<rt::TextField> {
            auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(icons.get(), clip, NAME));
            return holder ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(holder.get(), "label", NAME))
                          : nullptr;
        };
        gold_ = label("gold_mc"), ticket_ = label("bindGold_mc"), votes_ = label("silver_mc");
        honour_ = label("honor_mc");
    }
}

void BackpackMediator::tabSelected(int index) {
    if (index < 0 || index >= PAGES || index == currentPage) return;
    // Set before the request, since the arriving items are placed relative to currentPage.
    currentPage = index;
    send(EventConst::BACKPACK_PAGE_ITEMS_GET, int32_t(index));
}

// ---- the page

void BackpackMediator::clearCells() {
    // The handlers hold raw cell pointers, so they go before the cells are released.
    cellListeners_.clear();
    // One highlight object serves all cells and outlives them, so it is detached before its cell
    // is dropped.
    if (highlight_ && highlight_->parent()) highlight_->parent()->removeChild(highlight_);
    for (auto& cell : items_) {
        if (grid_) grid_->removeItem(cell);
        if (cell->parent()) cell->parent()->removeChild(cell);
    }
    for (auto& cell : closed_) {
        ToolTip::unregister(*cell);
        if (grid_) grid_->removeItem(cell);
        if (cell->parent()) cell->parent()->removeChild(cell);
    }
    items_.clear(), closed_.clear();
    // Without this the timer would go on writing its tip to a cell that is no longer on the page.
    counting_ = nullptr;
}

void BackpackMediator::changePage(const std::vector<PageCell>& page) {
    if (!hasComponent() || !grid_) return;
    clearCells();
    // An entry with neither an item nor a closed state gets no cell, so its slot stays empty.
    for (const auto& entry : page) {
        if (entry.item) addCell(entry.item, 0);
        else if (entry.closedState) addClosed(entry.index, *entry.closedState);
    }
}

ItemView* BackpackMediator::addCell(const ItemVoPtr& item, int32_t effect) {
    if (!hasComponent() || !grid_ || !item) return nullptr;
    // Turns the position in the whole bag into a slot of the visible page. If pageCount were 20,
    // position 23 would be slot 3 on page 1, but 23 on page 0, which is refused below.
    const int32_t slot = item->index - pageCount * currentPage;
    if (slot < 0 || slot >= pageCount) return nullptr;
    if (grid_->findItemAt(slot)) removeItemAt(item->index);
    std::shared_ptr<ItemView> cell =
        item->type == CHIP_TYPE ? rt::make<ChipItemView>(nullptr, true) : rt::make<ItemView>(nullptr, true);
    cell->containerType = ContainerType::BACKPACK;
    cell->init(item, true);
    try {
        // The cell is recorded and given its listener only after the grid has accepted it, so a
        // refused cell leaves nothing behind in items_.
        grid_->addItemAt(slot, cell);
    } catch (const GridSlotTaken&) {
        return nullptr;
    }
    items_.push_back(cell);
    // The handler gets a raw pointer because the cell itself sends the click and so is alive when
    // it runs; a shared pointer could make the cell keep itself alive.
    ItemView* raw = cell.get();
    cellListeners_.listen(*cell, rt::MouseEvent::CLICK, [this, raw](rt::Event&) { tapItem(*raw); });
    if (effect > 0) cell->addeffect(effect);
    return raw;
}

void BackpackMediator::removeItemAt(int32_t grid) {
    if (!hasComponent() || !grid_) return;
    const int32_t slot = grid - pageCount * currentPage;
    if (slot < 0 || slot >= pageCount) return;
    auto cell = grid_->removeItemAt(slot);
    if (!cell) return;
    // Takes the highlight off first, so that it does not leave with the removed cell and can be
    // used on another.
    if (highlight_ && highlight_->parent() == cell.get()) cell->removeChild(highlight_);
    items_.erase(std::remove(items_.begin(), items_.end(), cell), items_.end());
    if (cell->parent()) cell->parent()->removeChild(cell);
}

ItemView* BackpackMediator::findItemAt(int32_t grid) {
    if (!hasComponent() || !grid_) return nullptr;
    const int32_t slot = grid - pageCount * currentPage;
    if (slot < 0 || slot >= pageCount) return nullptr;
    // The cast gives null for an empty slot and for a cell of another kind.
    return dynamic_cast<ItemView*>(grid_->findItemAt(slot).get());
}

ItemView* BackpackMediator::cellOfNumber(int32_t number) {
    // Searches only the visible page, so an item on another page gives null and the lock and chip
    // updates that rely on this do nothing.
    for (auto& cell : items_)
        if (cell->itemVo() && cell->itemVo()->number == number) return cell.get();
    return nullptr;
}

ItemView* BackpackMediator::getItemByID(int32_t id) {
    for (auto& cell : items_)
        if (cell->itemVo() && cell->itemVo()->id == id) return cell.get();
    return nullptr;
}

void BackpackMediator::addClosed(int32_t index, int32_t state) {
    auto cell = rt::make<EmptyItemView>();
    cell->gridIndex = uint32_t(std::max(index, 0));
    cell->setState(state);
    try {
        grid_->addItemAt(index - pageCount * currentPage, cell);
    } catch (const GridSlotTaken&) {
        return;
    }
    closed_.push_back(cell);
    const EmptyItemView* raw = cell.get();
    cellListeners_.listen(*cell, rt::MouseEvent::CLICK, [this, raw](rt::Event&) { tapClosed(*raw); });
    // The counting cell is remembered first because setCountingTip writes to it. The text depends
    // on the timer: the remaining time while it runs, otherwise the waiting text.
    if (state == EmptyItemView::COUNT_DOWN) {
        counting_ = cell;
        setCountingTip(timer_.running() ? withP(TEXT_RUNNING, TimeTool::getTimeStr2(secondsLeft())) : waitingText());
    } else {
        ToolTip::register_(*cell, ClientText::get(TEXT_LOCKED));
    }
}

void BackpackMediator::tapClosed(const EmptyItemView& cell) {
    OpenGridData data;
    data.type = ContainerType::BACKPACK;
    // This is the position in the whole bag, not the slot on the page, so the opening board needs
    // no page number.
    data.index = int32_t(cell.gridIndex);
    data.leftTime = secondsLeft();
    data.isStart = timer_.running();
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::OPEN_GRID_BOARD_CONST, EventConst::OPEN_BOARD_DATA, data));
}

void BackpackMediator::tapItem(ItemView& cell) {
    auto guide = rt::find<TaskGuideProxy>();
    if (guide && guide->isRun()) {
        const auto& steps = guide->guideStepArr();
        const int32_t at = guide->taskStep();
        // The step index is checked against both ends and the entry against null before its type
        // is read. While the current tutorial step is of this type, a tap does not move the
        // highlight.
        if (at >= 0 && size_t(at) < steps.size() && steps[size_t(at)] &&
            steps[size_t(at)]->type == StudyMediator::BAG_ITEM)
            return;
    }
    if (status != STATUS_NORMAL || cell.isLock()) return;
    // Taken at the first tap once the cells' art library is there (the
    // frames are made from it once for the whole run).
    if (!highlight_ && rt::skinLibrary(Assets::LIBRARY)) highlight_ = Assets::getInstance().getItemSelectEffect();
    if (!highlight_) return;
    // Centres the highlight; one larger than the cell gets a negative offset, so widths of 58 and
    // 66 give -4.
    highlight_->setPosition((cell.width() - highlight_->width()) / 2, (cell.height() - highlight_->height()) / 2);
    cell.addChild(highlight_);
}

// ---- the timed opening

int32_t BackpackMediator::secondsLeft() const {
    // Tests timerStarted_ and not whether the timer is running, so a countdown halted by
    // clearTimeDisplay still reports what the timer had left instead of the full starting time.
    if (!timerStarted_) return leftTime_;
    // Each tick counts as one second: 90 repeats with 30 done leave 60. leftTime_ itself keeps the
    // starting value.
    return std::max(0, timer_.repeatCount() - timer_.currentCount());
}

std::string BackpackMediator::waitingText() const {
    if (!TaskGuideProxy::rowOpen(GameConst::OPEN_LV_REST)) return ClientText::get(TEXT_CLOSED_FEATURE);
    // Uses the stored time as it is, since this text is for a countdown that is not running.
    return withP(TEXT_WAITING, TimeTool::getTimeStr2(leftTime_));
}

void BackpackMediator::setCountingTip(const std::string& text) {
    // Kept even when no counting cell is on the page.
    countingTip_ = text;
    if (counting_) ToolTip::register_(*counting_, text);
}

void BackpackMediator::setLeftTime(int32_t seconds, bool running) {
    leftTime_ = std::max(0, seconds);
    if (running) {
        // Clears the ticks already counted, so that secondsLeft starts from the new time and not
        // partway through it.
        timer_.reset();
        // At 0 seconds the timer is not started, and secondsLeft then returns leftTime_, which is
        // 0 as well.
        if (leftTime_ > 0) {
            timer_.setRepeatCount(leftTime_);
            timer_.start();
            timerStarted_ = true;
        } else {
            timerStarted_ = false;
        }
        if (hasComponent()) setCountingTip(withP(TEXT_RUNNING, TimeTool::getTimeStr2(secondsLeft())));
    } else {
        timer_.stop();
        timerStarted_ = false;
        if (counting_) setCountingTip(waitingText());
    }
}

void BackpackMediator::tick() {
    if (hasComponent() && counting_) setCountingTip(withP(TEXT_RUNNING, TimeTool::getTimeStr2(secondsLeft())));
}

// Stops only the ticking; timerStarted_ and leftTime_ stay as they were.
void BackpackMediator::clearTimeDisplay() { timer_.stop(); }

// ---- currencies, locks, quick use

void BackpackMediator::changeSelfVo(const PlayerVOPtr& self) {
    auto panel = viewComponent();
    // Skips the update unless the panel has a parent which itself has a parent; the labels then
    // keep their old amounts.
    if (!self || !panel || !panel->parent() || !panel->parent()->parent()) return;
    if (gold_) gold_->setText(shortNumber(valuesOf(*self).gold, GOLD_SHORT));
    if (ticket_) ticket_->setText(shortNumber(valuesOf(*self).ticket, VOTES_SHORT));
    if (votes_) votes_->setText(shortNumber(valuesOf(*self).armyVotes, VOTES_SHORT));
    // Honour is written in full, without the shortening used for the other three.
    if (honour_) honour_->setText(std::to_string(valuesOf(*self).honour));
}

void BackpackMediator::lockItemView(int32_t number, bool locked) {
    if (auto* cell = cellOfNumber(number)) cell->setLock(locked);
}

void BackpackMediator::moveHander(const std::shared_ptr<rt::DisplayObject>& itemView) {
    auto* cell = dynamic_cast<ItemView*>(itemView.get());
    auto item = cell ? cell->itemVo() : nullptr;
    if (!item) return;
    if (item->type == EQUIP_TYPE) {
        auto generals = rt::find<GeneralInfosProxy>();
        auto equip = std::dynamic_pointer_cast<EquipVo>(item);
        if (!generals || !equip) return;
        ItemMoveRequest move;
        move.sourceContainerType = ContainerType::BACKPACK;
        move.sourcePos = item->index;
        move.destContainerType = ContainerType::GENERAL;
        // The target position follows from the kind of equipment, so the piece goes to its own
        // place on the general.
        move.destPos = equip->equipType;
        move.ctype = generals->ctype;
        // A ctype of 1 means the general currently selected; any other value means the one kept in
        // hometownGeneral.
        auto target = generals->ctype == 1 ? generals->currentGeneral() : generals->hometownGeneral;
        if (target) move.gid = coreOf(*target).id;
        send(PacketConst::ITEM_MOVE_S, move);
        // Only in this case is the general board brought up beside the bag, after the move has
        // been sent.
        if (generals->ctype == 1) {
            UIConstWrapper show(&GameConst::GENERALLISTINFO_CONST);
            show.xScale = SHOW_GENERAL_X_SCALE;
            show.autoRemove = false;
            send(EventConst::SHOW_UI, show);
        }
        // Equipment ends here and never reaches the use request below.
        return;
    }
    // An empty useType or one that reads as -1 marks an item that cannot be used. The empty case
    // is tested first, so the conversion gets only text with content.
    if (!item->useType.empty() && NumberText::toInt(item->useType) != -1)
        send(PacketConst::ITEM_USE_S, ItemUseRequest{item->index, 1});
}

// ---- notifications

std::vector<std::string> BackpackMediator::listNotificationInterests() const {
    return {EventConst::CHANGE_BACKPACK_PAGE, EventConst::CHANGE_DRAG_STATUS,
            EventConst::BACKPACK_LOCK_ITEM1,  EventConst::CHIP_LOCK,
            EventConst::CHIP_INFO_CHANGE,     EventConst::MONEY_CHANGE};
}

void BackpackMediator::handleNotification(const rt::Notification& note) {
    if (const auto* page = note.body(EventConst::CHANGE_BACKPACK_PAGE)) return changePage(*page);
    if (const auto* value = note.body(EventConst::CHANGE_DRAG_STATUS)) {
        // Stored even without a skin, so that tapItem follows the right status once the board is
        // built.
        status = *value;
        return;
    }
    if (const auto* lock = note.body(EventConst::BACKPACK_LOCK_ITEM1)) return lockItemView(lock->number, lock->locked);
    if (const auto* lock = note.body(EventConst::CHIP_LOCK)) {
        if (!hasComponent()) return;
        // The cast limits this lock to chip cells; a different kind of cell with that number is
        // left alone.
        if (auto* chip = dynamic_cast<ChipItemView*>(cellOfNumber(lock->number))) chip->setChipLock(lock->locked);
        return;
    }
    if (const auto* chip = note.body(EventConst::CHIP_INFO_CHANGE)) {
        if (!hasComponent() || !*chip) return;
        if (auto* cell = cellOfNumber((*chip)->number)) cell->changeData(*chip);
        return;
    }
    if (const auto* self = note.body(EventConst::MONEY_CHANGE)) {
        if (hasComponent()) changeSelfVo(*self);
    }
}

GAME_MEDIATOR(BackpackMediator)

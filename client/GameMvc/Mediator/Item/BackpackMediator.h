#pragma once
// The bag panel ("BackpackMediator"): the player's bag one page of 20 grids
// at a time, docked into a host board by "BACKPACK_SHOW" (BackpackShowCmd)
// and never a board of its own. It brings the currency bar (put into the
// host's parent), nine page tabs, the pack-up button, the closed grids and
// the countdown of the timed opening of the next grid.
//
// Skin "backpackViewSkin" of "backpackSwf". Children: icons (gold_mc,
// bindGold_mc, silver_mc, honor_mc, each with a text field "label"),
// packupBtn, tab0 .. tab8 (two-frame tabs with "label"), allSaleBtn (not
// wired).
//
// The grid is a 5 x 4 GridView of 58 px places with 12 px gaps at (24, 57)
// over twenty "itemGridbg" cell backgrounds. A page list entry is a record
// (an ItemView, a ChipItemView for type 28, container code 1), an open
// empty grid (nothing) or a closed grid (an EmptyItemView; state 1 is the
// counting cell of the next grid to open).
//
// The bag packets reach it only once it is built (hasComponent); cells of
// grids outside the shown page are left alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "rt/core/Timers.h"

class ItemView;
class EmptyItemView;
class GridView;
class TabBar;
struct PageCell;
namespace rt {
class ClipPlayer;
class Sprite;
class TextField;
}  // namespace rt

class BackpackMediator : public BaseUIMediator, public ItemMover {
public:
    static constexpr const char* NAME = "BackpackMediator";
    static constexpr const char* LIBRARY = "backpackSwf";
    static constexpr const char* SKIN = "backpackViewSkin";
    static constexpr int32_t PAGES = 9;
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t ROWS = 4;
    static constexpr double CELL = 58;
    static constexpr double GAP = 12;
    static constexpr double GRID_X = 24, GRID_Y = 57;
    static constexpr double GRID_W = 355, GRID_H = 288;
    static constexpr double ICONS_X = 140, ICONS_Y = 8;
    static constexpr int32_t GOLD_SHORT = 10000000;
    static constexpr int32_t VOTES_SHORT = 1000000;
    static constexpr double TICK_MS = 1000;
    // Client texts.
    static constexpr uint32_t TEXT_PACKUP = 2105, TEXT_TABS = 2107, TEXT_LOCKED = 2125;
    static constexpr uint32_t TEXT_WAITING = 2136, TEXT_RUNNING = 2137, TEXT_CLOSED_FEATURE = 2139;
    // Status: 1 normal, 2 while the store's sale cursor is on.
    static constexpr int32_t STATUS_NORMAL = 1;

    explicit BackpackMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~BackpackMediator() override;

    // Builds the panel on its skin; once (BackpackShowCmd).
    void initBoardUI(std::shared_ptr<rt::DisplayObject> skin);

    // ---- what the bag packets hand it
    virtual void setGridIndex(int32_t grids) { (void)grids; }
    void setBartitles(const std::vector<std::string>& titles) { bartitles = titles; }
    void setPageCount(int32_t grids) { pageCount = grids; }
    virtual void setCurrentPage(int32_t page) { currentPage = page; }
    // A cell for a record of the shown page; `effect` is the packet's effect
    // kind (-1 none). Nothing before the build or for another page.
    virtual void addItem(const ItemVoPtr& item, int32_t effect) { (void)addCell(item, effect); }
    ItemView* addCell(const ItemVoPtr& item, int32_t effect);
    virtual void removeItemAt(int32_t grid);
    // The cell of a grid of the shown page, or null.
    virtual ItemView* findItemAt(int32_t grid);
    // Effect kind 2 names the page tab of a grid; nothing is drawn.
    virtual void highlightTab(int32_t tab) { (void)tab; }

    // The currency bar from the player record (only while the panel sits in
    // a host that has a parent).
    void changeSelfVo(const PlayerVOPtr& self);
    // Sets the lock badge of the first cell holding that item number.
    void lockItemView(int32_t number, bool locked);
    // The timed opening of the next grid (op 416). A running start with 0
    // seconds shows zero and does not start the timer (a repeat count of 0
    // would count without end).
    void setLeftTime(int32_t seconds, bool running);
    int32_t totalTime = 0;
    void clearTimeDisplay();
    // The seconds left now: the value last told while the timer never ran,
    // else what the timer has still to count.
    int32_t secondsLeft() const;
    bool timerRunning() const { return timer_.running(); }

    // The first cell of the shown page whose item has that config id.
    ItemView* getItemByID(int32_t id);
    // The quick use: equipment onto the current general, another usable
    // item used once (the tutorial's bag step taps through it).
    void moveHander(const std::shared_ptr<rt::DisplayObject>& itemView) override;

    // ---- state other parts read
    int32_t pageCount = 20;
    int32_t currentPage = 0;
    int32_t status = STATUS_NORMAL;
    std::vector<std::string> bartitles;
    std::shared_ptr<rt::DisplayObject> iconsView;
    const std::shared_ptr<TabBar>& tabBar() const { return tabBar_; }
    const std::shared_ptr<GridView>& gridView() const { return grid_; }
    const std::vector<std::shared_ptr<ItemView>>& itemCells() const { return items_; }
    const std::vector<std::shared_ptr<EmptyItemView>>& closedCells() const { return closed_; }
    const std::shared_ptr<EmptyItemView>& countingCell() const { return counting_; }
    const std::shared_ptr<rt::ClipPlayer>& highlight() const { return highlight_; }
    // The tooltip text the counting cell shows now.
    const std::string& countingTip() const { return countingTip_; }

    // Shortened number of the currency bar: below the limit in full, at or
    // above it the whole ten-thousands followed by "w".
    static std::string shortNumber(int32_t value, int32_t limit);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void changePage(const std::vector<PageCell>& page);
    void clearCells();
    void addClosed(int32_t index, int32_t state);
    void tapClosed(const EmptyItemView& cell);
    void tapItem(ItemView& cell);
    void setCountingTip(const std::string& text);
    std::string waitingText() const;
    void tick();
    ItemView* cellOfNumber(int32_t number);
    void tabSelected(int index);

    std::shared_ptr<TabBar> tabBar_;
    std::shared_ptr<GridView> grid_;
    std::shared_ptr<rt::Sprite> backgrounds_;
    std::vector<std::shared_ptr<ItemView>> items_;
    std::vector<std::shared_ptr<EmptyItemView>> closed_;
    std::shared_ptr<EmptyItemView> counting_;
    std::shared_ptr<rt::ClipPlayer> highlight_;
    std::shared_ptr<rt::TextField> gold_, ticket_, votes_, honour_;
    std::string countingTip_;
    rt::Timer timer_{TICK_MS, 0};
    int32_t leftTime_ = 0;
    bool timerStarted_ = false;
    rt::ListenerScope listeners_;
    rt::ListenerScope cellListeners_;
};

#pragma once
// The store board ("StoreMediator", GameConst::STOREVIEW_CONST, skin
// "StoreSkin" of "backpackSwf", full-screen frame titled with the store's
// name), filled by ShowStoreCommand through changeData(). One board serves
// every NPC store: the store's tabs (clips "StoreTabSkin", rebuilt only for
// another store), a list of StoreListCell rows (four in view), the bag
// panel beside it (BACKPACK_SHOW at 392, 58) and, for store 1, the refresh
// button and the next refresh time.
//
// Skin children: tabSp (where the tabs stand), listSp (where the list
// stands; registered with the drag router as a drop target of container
// kind 4), recycleTip_txt (client text 3117, on the buy-back tab only),
// saleBtn (2951, sell mode; not on the buy-back tab), allSaleBtn (2955, the
// paid refresh) and timeMC with timeLabel (text 2956 with the time; both
// for store 1 off the buy-back tab), guideNeed (the tutorial's anchor).
//
// A buy tap on a row: on store 1's refresh tab "ITEM_BUY_S" origin 3 with
// the whole stack at once (no confirmation, as the server expects); on
// the buy-back tab "ITEM_RECYCLE_BUY_S"; otherwise the store's buy dialog.
// Sell mode ("CHANGE_DRAG_STATUS" 2, the cursor "BuyCursorSkin") ends when
// the board leaves the screen and when the refresh button is pressed. The
// paid refresh goes through "SHOW_RECHARGE_ALERT" (5 gold, text 2958),
// then the confirmation 2957 (don't-ask index 26), then op 493.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/mall/StoreVo.h"
#include "rt/core/EventDispatcher.h"

class VList;
class TabBar;
class StoreListCell;
namespace rt {
class TextField;
}

class StoreMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "StoreMediator";
    static constexpr const char* LIBRARY = "backpackSwf";
    static constexpr const char* TAB_SKIN = "StoreTabSkin";
    static constexpr const char* CURSOR_SKIN = "BuyCursorSkin";
    static constexpr uint32_t TEXT_SALE = 2951, TEXT_REFRESH = 2955, TEXT_TIME = 2956, TEXT_CONFIRM = 2957;
    static constexpr uint32_t TEXT_NO_GOLD = 2958, TEXT_RECYCLE_TIP = 3117;
    static constexpr int32_t REFRESH_GOLD = 5;
    static constexpr size_t REFRESH_ALERT_KEY = 25;  // GameConst::ALERT_NOT_POINT_INDEX[25]: key 26
    static constexpr double BAG_X = 392, BAG_Y = 58;
    static constexpr double ROW_HEIGHT = 72, LIST_WIDTH = 360, VISIBLE_ROWS = 4;
    static constexpr int32_t NORMAL = 1, SELLING = 2;

    explicit StoreMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~StoreMediator() override;

    // Shows a store's goods on the tab of that type.
    void changeData(const StoreVoPtr& store, const std::vector<StoreItemVOPtr>& goods, int32_t type);
    void changeTime(const std::string& time);
    // Marks the tab without a tab event (-1: none).
    void markTab(int index);
    // A tap on tab i.
    void chooseTab(int index);
    void saleHandler();
    void refreshHandler();
    // A buy tap on a row.
    void buyGoods(const StoreItemVOPtr& goods);

    // [store id, the selected tab type or the store's first one]; none
    // before a store was shown.
    std::optional<std::pair<int32_t, int32_t>> currentState() const;
    // [store id, 15] while the buy-back tab is selected.
    std::optional<std::pair<int32_t, int32_t>> recycleTabAndId() const;
    bool isRecycleTab() const { return selectedType_ == 15; }
    int32_t status() const { return status_; }
    const StoreVoPtr& store() const { return store_; }

    const std::shared_ptr<VList>& list() const { return list_; }
    std::vector<std::shared_ptr<StoreListCell>> rows() const;
    const std::shared_ptr<TabBar>& tabs() const { return tabs_; }
    std::shared_ptr<rt::TextField> recycleTip_txt, timeLabel;
    std::shared_ptr<rt::DisplayObject> saleBtn, allSaleBtn, timeMC, guideNeed, listSp;

protected:
    void initBoardUI() override;
    void init() override;
    void unInit() override;

private:
    void removeCursor();
    void normalMode();

    StoreVoPtr store_;
    int32_t selectedType_ = -1;
    int32_t status_ = NORMAL;
    std::shared_ptr<VList> list_;
    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<rt::Sprite> cursor_;
    rt::ListenerScope listeners_;
};

#pragma once
// The mall board ("MallMediator", GameConst::MALLVIEW_CONST, skin "MallSkin"
// of "backpackSwf", full-screen frame, title client text 2801): one tab per
// row of "config/mallcfg.txt", a list of goods rows (MallListCell, two
// MallItemView cells a row, three rows in view), the search field, the
// balances and the recharge button.
//
// Skin children: listSp (where the list stands), searchText (input, at
// most 14 characters, placeholder text 2805), xianliangLabel (text 2809,
// shown instead of the honour balance on the limited tab), the balance
// icons goldView, giftView, honourView (clips at the currency frames 3, 2,
// 4; tooltips 2802, 2803, 2810) and texts jingtiaoText, liquanText,
// honourText (short form below 1,316,134,912, tooltips with the full
// number), redeemBtn (label 2703, "RECHARGE_EVENT") and guideMc (the tutorial's
// anchor).
//
// The search handler takes the field's text without its first space: a
// text sends "Mall_Search", none lists the selected tab. It runs on every
// change of the field, when the field gains focus (emptied first), once
// when the board is built and when the board leaves the screen (the field
// back to the placeholder). Choosing a tab lists it ("MALL_ITEM_LIST_SHOW"
// with the tab index). Lists, searches and balance changes before the
// board is built change nothing.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"

class VList;
class MallListCell;
namespace rt {
class TextField;
}

class MallMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "MallMediator";
    static constexpr uint32_t TITLE = 2801, TEXT_GOLD = 2802, TEXT_TICKET = 2803, TEXT_PLACEHOLDER = 2805;
    static constexpr uint32_t TEXT_LIMITED = 2809, TEXT_HONOUR = 2810, TEXT_RECHARGE = 2703;
    static constexpr int32_t BALANCE_LIMIT = 1316134912;
    static constexpr int SEARCH_CHARS = 14;
    static constexpr double ROW_HEIGHT = 116, LIST_WIDTH = 616, VISIBLE_ROWS = 3;

    explicit MallMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MallMediator() override;

    // Puts the rows into the list once the board is built.
    void changeList(const std::vector<MallProxy::Row>& rows);
    // The limited tab's look: the limited label instead of the honour balance.
    void showLimited(bool limited);
    // Marks the tab selected without a tab event.
    void markTab(int index);
    // "MALL_LIST_SHOW_INDEX": selects the tab (which lists it), or lists it
    // again when it is already selected.
    void selectTab(int index);
    // Rewrites the three balances and their tooltips.
    void setMoney(const PlayerVO& player);
    void searchHandler();
    // The search text of the field's text: without its first space.
    static std::string searchTextOf(std::string text);

    const std::shared_ptr<VList>& list() const { return list_; }
    std::vector<std::shared_ptr<MallListCell>> rows() const;
    std::shared_ptr<rt::TextField> searchText, xianliangLabel, jingtiaoText, liquanText, honourText;
    std::shared_ptr<rt::DisplayObject> honourView, redeemBtn, guideMc;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void tabBarSelectHandler(rt::Event& e) override;
    void unInit() override;

private:
    std::string placeholder_;
    std::shared_ptr<VList> list_;
    rt::ListenerScope listeners_;
};

#pragma once
// The ranking board ("RankListBoardMediator", GameConst::RANK_LIST_BOARD_CONST,
// skin "RankListBoardSkin" of "rankSwf", full-screen frame, draggable, title
// client text 4601): the seven ranking lists of RankListPrxoy on seven tabs
// (RANK_TYPES: the list each tab shows), six rows a page, the own standing,
// a search by player name (by corps name on the corps tab) and a menu on
// other players' rows.
//
// Skin children: "topInfo" ("pointMc" and "selfRankMc", each with
// "titletext" and "selfRankText", and the search field "inputText"),
// "descText", "tabBar" (tabs "tab0" to "tab6" with "label"), "pageBar"
// ("preButton", "nextButton", "minButton", "maxButton", "pageText") and the
// list clips "list0" to "list6" (rows "cell0", ... and heads "desc0", ...).
//
// While the store is empty every drawing of a tab sends "CHART_INFO_S";
// the reply draws the tab on show. Each list keeps its page for the run; the
// page of a list is read before the page bar takes the list's page count,
// so a shorter list never moves another list's page. A search keeps the rows
// whose player (corps on the corps tab) contains the typed text, its first
// space removed, case-sensitive. The menu of a player's row sends
// "CARD_INFO_S", "FRIEND_ADD_S" [name, 0] or "CHAT_CHANGECHANNEL" [3,
// "/" + name + " "] with the name as received; a menu of kind 4 (a corps,
// which no row sends) offers the corps operation 3. Any tap that reaches the
// stage closes the menu. Names show escaped.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/rank/RankVo.h"
#include "rt/core/EventDispatcher.h"

class CTabBar1;
class ComboList;
class HPageBar;
class RankListComponent;
namespace rt {
class TextField;
}

class RankListBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "RankListBoardMediator";
    static constexpr const char* LIBRARY = "rankSwf";
    static constexpr int PER_PAGE_COUNT = 6;
    static constexpr int TABS = 7;
    static constexpr std::array<int, TABS> RANK_TYPES{0, 1, 3, 4, 5, 2, 6};
    static constexpr int CORPS_LIST = 4, POINTS_LIST = 5;
    static constexpr uint32_t TITLE = 4601, TEXT_DESC = 4626, TEXT_DESC_POINTS = 4631;
    static constexpr uint32_t PROMPT_PLAYER = 4622, PROMPT_CORPS = 4623;
    static constexpr uint32_t MENU_CARD = 200, MENU_FRIEND = 201, MENU_WHISPER = 202, MENU_CORPS = 4624;
    static constexpr uint32_t MOBILE_LABELS = 1, MOBILE_POINTS = 2;  // texts of "config/infomobilecfg.xml"
    static constexpr int SEARCH_CHARS = 7;
    static constexpr int32_t CORPS_OPERATION = 3;
    static constexpr int32_t WHISPER_CHANNEL = 3;

    explicit RankListBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~RankListBoardMediator() override;

    // Draws the selected tab from the store, or asks for the lists while
    // the store is empty.
    void selectedChangeHandler();

    // ---- the state, for the screens' tests
    int selectedTab() const;
    int shownList() const;
    void selectTab(int tab);
    const std::vector<RankVoPtr>& currentList() const { return currentList_; }
    const std::vector<RankVoPtr>& currentFullList() const { return currentFullList_; }
    int rememberedPage(int list) const { return pages_.at(size_t(list)); }
    RankListComponent* list(int tab) const { return lists_.at(size_t(tab)).get(); }
    HPageBar* pageBar() const { return pageBar_.get(); }
    CTabBar1* tabBar() const { return tabBar_.get(); }
    const std::shared_ptr<rt::TextField>& searchField() const { return input_; }
    const std::shared_ptr<ComboList>& menu() const { return menu_; }
    bool menuShown() const;
    const std::string& menuTarget() const { return menuTarget_; }
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
    std::shared_ptr<rt::TextField> field(const std::string& name) const;
    // The prompt of the search field on the shown tab.
    std::string prompt() const;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void setPosition() override;
    void init() override;
    void unInit() override;

private:
    void paging();
    void drawPage();
    void showSelfRank(int list, int16_t rank);
    void focusSearch();
    void searchEdited();
    void showMenu(int32_t kind, const std::string& name);
    void hideMenu();
    void menuChosen(const std::string& text);
    std::string label(size_t index) const;

    std::vector<RankVoPtr> currentFullList_;
    std::vector<RankVoPtr> currentList_;
    std::array<int, TABS> pages_{1, 1, 1, 1, 1, 1, 1};
    std::string menuTarget_;
    int32_t menuKind_ = 0;
    std::vector<std::string> labels_;
    bool settingPages_ = false;

    std::shared_ptr<rt::DisplayObject> topInfo_, pointMc_, selfRankMc_;
    std::shared_ptr<rt::TextField> pointTitle_, pointText_, selfTitle_, selfText_, input_, descText_;
    std::unique_ptr<CTabBar1> tabBar_;
    std::unique_ptr<HPageBar> pageBar_;
    std::array<std::unique_ptr<RankListComponent>, TABS> lists_;
    std::shared_ptr<ComboList> menu_;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageTaps_;
};

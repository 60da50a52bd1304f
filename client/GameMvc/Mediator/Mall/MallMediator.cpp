/*
 * Builds the mall board and turns the player's input into notifications; it does no searching or
 * filtering of goods itself. Typing and tab choices send a search or a tab index, and the
 * resulting rows come back through changeList into the scrolling list. The search field and the
 * tab bar together decide what is requested, so both must stand before searchHandler first runs.
 * Balances are written once while building, if the player is known, and again on each money
 * notification.
 */
#include "GameMvc/Mediator/Mall/MallMediator.h"

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Mall/MallItemView.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"
#include "xmlUtils/ItemXmlUtil.h"

MallMediator::MallMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    // The lambda reads guideMc when it is asked, so it can be registered here although the member
    // is filled only in initBoardUI.
    expose("guideMc", [this]() -> rt::Exposable* { return guideMc.get(); });
}

MallMediator::~MallMediator() = default;

void MallMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    setTitle(ClientText::get(TITLE));
    xianliangLabel = parts.text("xianliangLabel");
    if (xianliangLabel) {
        xianliangLabel->setHtmlText(ClientText::get(TEXT_LIMITED));
        xianliangLabel->setVisible(false);
    }
    // Kept as a member because unInit puts the same text back into the field.
    placeholder_ = ClientText::get(TEXT_PLACEHOLDER);
    redeemBtn = parts.child("redeemBtn");
    if (redeemBtn) {
        ButtonTool::addLabel(*redeemBtn, ClientText::get(TEXT_RECHARGE));
        listeners_.listen(*redeemBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { send(EventConst::RECHARGE_EVENT); });
    }
    guideMc = parts.child("guideMc");

    auto listSp = parts.as<rt::DisplayObjectContainer>("listSp");
    // The visible area is 616 wide and 3 rows of 116 high, that is 348.
    auto box = VList::makeSkin("mallList", LIST_WIDTH, ROW_HEIGHT * VISIBLE_ROWS, 40);
    if (listSp) listSp->addChild(box);
    else board->addChild(box);
    list_ = std::make_shared<VList>(box, VList::cellClass<MallListCell>(), 0, true, ROW_HEIGHT);

    menuTabBarInit(ItemXmlUtil::getMallTitle().first);
    // Marks the first tab without an event, so no list is requested yet; the searchHandler call at
    // the end makes the first request.
    markTab(0);

    searchText = parts.text("searchText");
    if (searchText) {
        searchText->setText(placeholder_);
        searchText->setMaxChars(SEARCH_CHARS);
        searchText->setSelectable(true);
        listeners_.listen(*searchText, rt::FocusEvent::FOCUS_IN, [this](rt::Event&) {
            searchText->setText("");
            // Called directly so that the emptied field lists the selected tab at once, before
            // anything is typed.
            searchHandler();
        });
        listeners_.listen(*searchText, rt::Event::CHANGE, [this](rt::Event&) { searchHandler(); });
    }

    jingtiaoText = parts.text("jingtiaoText");
    liquanText = parts.text("liquanText");
    honourText = parts.text("honourText");
    honourView = parts.child("honourView");
    // Each entry holds the child's name, the clip frame of its currency and the tooltip's text id.
    const std::pair<const char*, std::pair<int, uint32_t>> icons[] = {
        {"goldView", {3, TEXT_GOLD}}, {"giftView", {2, TEXT_TICKET}}, {"honourView", {4, TEXT_HONOUR}}};
    for (const auto& [name, look] : icons) {
        auto icon = parts.child(name);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(icon)) clip->gotoAndStop(look.first);
        if (icon) ToolTip::register_(*icon, ClientText::get(look.second));
    }
    // The player may not be known yet; the balances then wait for MONEY_CHANGE.
    if (auto generals = rt::find<GeneralInfosProxy>(); generals && generals->selfGeneral())
        setMoney(*generals->selfGeneral());
    // Stays last, because it reads the search field and the tab bar set up above.
    searchHandler();
}

void MallMediator::setMoney(const PlayerVO& player) {
    const std::tuple<std::shared_ptr<rt::TextField>, int32_t, uint32_t> balances[] = {
        {jingtiaoText, valuesOf(player).gold, TEXT_GOLD},
        {liquanText, valuesOf(player).ticket, TEXT_TICKET},
        {honourText, valuesOf(player).honour, TEXT_HONOUR}};
    for (const auto& [field, value, label] : balances) {
        if (!field) continue;
        field->setText(StringTool::omitNumber(value, BALANCE_LIMIT));
        // Registered anew with each balance, since the tooltip text contains the number itself.
        ToolTip::register_(*field, ClientText::get(label) + ":" + std::to_string(value));
    }
}

std::string MallMediator::searchTextOf(std::string text) {
    // "a b c" becomes "ab c", and a single space becomes empty, which searchHandler treats as no
    // search.
    if (auto at = text.find(' '); at != std::string::npos) text.erase(at, 1);
    return text;
}

void MallMediator::searchHandler() {
    const std::string typed = searchTextOf(searchText ? searchText->text() : std::string());
    // Without a tab bar the index sent is -1.
    if (!typed.empty()) send(EventConst::Mall_Search, typed);
    else send(EventConst::MALL_ITEM_LIST_SHOW, menuTabBar ? menuTabBar->selectItem() : -1);
}

void MallMediator::tabBarSelectHandler(rt::Event& e) {
    const auto* event = e.as<GameEvent>();
    // The pointer form of any_cast gives null for a payload that is not an int, so such an event
    // is ignored instead of throwing.
    const int* tab = event ? std::any_cast<int>(&event->data) : nullptr;
    if (tab) send(EventConst::MALL_ITEM_LIST_SHOW, *tab);
}

void MallMediator::changeList(const std::vector<MallProxy::Row>& rows) {
    if (!list_) return;
    // The list takes untyped data, so each row is wrapped in a std::any that holds a
    // MallProxy::Row.
    std::vector<std::any> data(rows.begin(), rows.end());
    list_->setDataProvider(std::move(data));
}

std::vector<std::shared_ptr<MallListCell>> MallMediator::rows() const {
    if (!list_) return {};
    // Cells that hold no item views are left out of the result.
    return list_->cellsFromTop<MallListCell>([](const MallListCell& c) { return !c.cells().empty(); });
}

void MallMediator::showLimited(bool limited) {
    if (!hasComponent()) return;
    if (xianliangLabel) xianliangLabel->setVisible(limited);
    if (honourView) honourView->setVisible(!limited);
    if (honourText) honourText->setVisible(!limited);
}

void MallMediator::markTab(int index) {
    // An index outside the tabs is ignored, which also covers a board whose tab bar is not built
    // yet.
    if (menuTabBar && index >= 0 && index < menuTabBar->tabCount()) menuTabBar->changeTabByIndex(index);
}

void MallMediator::selectTab(int index) {
    if (!menuTabBar || index < 0 || index >= menuTabBar->tabCount()) return;
    // The selected tab is requested directly; for another tab the tab bar's selection event
    // reaches tabBarSelectHandler, which sends the request.
    if (menuTabBar->selectItem() == index) send(EventConst::MALL_ITEM_LIST_SHOW, index);
    else menuTabBar->selectItemByIndex(index);
}

void MallMediator::unInit() {
    // Done before the base class takes the board down, while the field and the tab bar can still
    // be read. A board that was never built has no field and sends nothing.
    if (searchText) {
        searchText->setText(placeholder_);
        searchHandler();
    }
    BaseBoardMediator::unInit();
}

std::vector<std::string> MallMediator::listNotificationInterests() const {
    return {EventConst::MALL_LIST_SHOW_INDEX, EventConst::MONEY_CHANGE};
}

void MallMediator::handleNotification(const rt::Notification& note) {
    // The index is used as it comes, since selectTab checks its range. For money, both the body
    // and the player pointer inside it are tested before use.
    if (const auto* tab = note.body(EventConst::MALL_LIST_SHOW_INDEX)) selectTab(*tab);
    else if (const auto* player = note.body(EventConst::MONEY_CHANGE); player && *player && hasComponent())
        setMoney(**player);
}

GAME_MEDIATOR(MallMediator)

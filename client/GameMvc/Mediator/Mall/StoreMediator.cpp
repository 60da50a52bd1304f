/*
 * Builds the store board once, shows the goods handed to changeData, and turns taps into events
 * and packets. A tab tap goes through chooseTab, which records the tab's type and sends the store
 * id and type out; the list itself changes only when changeData is called. store_ and
 * selectedType_ together say what is on show, and buyGoods picks its route from them. status_
 * holds the drag status last announced, so each change to it is paired with a CHANGE_DRAG_STATUS
 * event.
 */
#include "GameMvc/Mediator/Mall/StoreMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Mall/StoreProxy.h"
#include "VO/ContainerType.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/CursorsTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "view/Item/ItemMenuView_Mobile.h"
#include "view/Mall/StoreListCell.h"
#include "view/Tab/TabBar.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"

namespace {
// Titles hold tab types as text; -1 means no such tab or text that is not a number. A negative tab
// index cast to size_t becomes huge, so the range test turns it into -1 as well.
int32_t typeOf(const StoreVo& store, size_t index) {
    if (index >= store.titles.size()) return -1;
    return NumberText::wrapInt(NumberText::parse(store.titles[index]).value_or(-1));
}
}  // namespace

StoreMediator::StoreMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    // The lambda reads guideNeed at each lookup, because the field stays empty until initBoardUI
    // has run.
    expose("guideNeed", [this]() -> rt::Exposable* { return guideNeed.get(); });
}

StoreMediator::~StoreMediator() = default;

// Skin children that are missing leave their field null, so each later use tests the field first.
// The tab bar and the list are made here and fall back to standing on the board itself when their
// holders are absent.
void StoreMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    recycleTip_txt = parts.text("recycleTip_txt");
    if (recycleTip_txt) recycleTip_txt->setHtmlText(ClientText::get(TEXT_RECYCLE_TIP));
    saleBtn = parts.child("saleBtn");
    allSaleBtn = parts.child("allSaleBtn");
    timeMC = parts.child("timeMC");
    guideNeed = parts.child("guideNeed");
    if (auto* time = dynamic_cast<rt::DisplayObjectContainer*>(timeMC.get()))
        timeLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(time, "timeLabel", NAME));
    if (saleBtn) {
        ButtonTool::addLabel(*saleBtn, ClientText::get(TEXT_SALE));
        listeners_.listen(*saleBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { saleHandler(); });
    }
    if (allSaleBtn) {
        ButtonTool::addLabel(*allSaleBtn, ClientText::get(TEXT_REFRESH));
        listeners_.listen(*allSaleBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { refreshHandler(); });
    }

    tabs_ = rt::make<TabBar>(rt::getSkinClass(LIBRARY, TAB_SKIN));
    tabs_->setName("storeTabs");
    if (auto tabSp = parts.as<rt::DisplayObjectContainer>("tabSp")) tabSp->addChild(tabs_);
    else board->addChild(tabs_);
    listeners_.listen(*tabs_, "selectItem", [this](rt::Event& e) {
        const auto* event = e.as<GameEvent>();
        // The pointer form of any_cast gives null for a payload that is not an int, so such an
        // event is ignored instead of throwing.
        if (const int* tab = event ? std::any_cast<int>(&event->data) : nullptr) chooseTab(*tab);
    });

    listSp = parts.child("listSp");
    // The visible height is 72 * 4 = 288, which is exactly four rows.
    auto box = VList::makeSkin("storeList", LIST_WIDTH, ROW_HEIGHT * VISIBLE_ROWS, 40);
    if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(listSp)) holder->addChild(box);
    else board->addChild(box);
    list_ = std::make_shared<VList>(box, VList::cellClass<StoreListCell>(), 0, true, ROW_HEIGHT);
    // One listener on the list's box serves the rows; the goods come with the tap event, so no row
    // index has to be mapped back to an item.
    listeners_.listen(*box, StoreBuyTapEvent::TAP, [this](rt::Event& e) {
        if (const auto* tap = e.as<StoreBuyTapEvent>()) buyGoods(tap->goods);
    });
    // The box stands in when the skin has no listSp, so the drop target registered here is never
    // null.
    send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{listSp ? listSp : box, ContainerType::STORE});

    // The proxy may hold a refresh time from before the board was built, and the label could not
    // show it until now.
    if (auto proxy = rt::find<StoreProxy>()) changeTime(proxy->refreshTime());
}

void StoreMediator::init() {
    BaseBoardMediator::init();
    ItemMenuView_Mobile::isShowStoreBtn = true;
    send(EventConst::BACKPACK_SHOW, BackpackDock{viewComponent(), BAG_X, BAG_Y});
    send(EventConst::HIDE_UI, std::string("GeneralListInfoMediator"));
    // With no tab chosen yet, currentState falls back to the store's first title. store_ is kept,
    // so showing the same store again does not rebuild its tabs.
    selectedType_ = -1;
}

// Undoes the menu flag set by init and leaves sell mode, so neither the cursor nor the selling
// status outlives the board on screen.
void StoreMediator::unInit() {
    ItemMenuView_Mobile::isShowStoreBtn = false;
    normalMode();
    BaseBoardMediator::unInit();
}

// The cursor is global, so it is cleared only while it is still this board's own; a cursor set by
// someone else stays. The null test keeps a board that never sold from matching an unset cursor.
void StoreMediator::removeCursor() {
    if (cursor_ && CursorsTool::cursor() == cursor_) CursorsTool::setCursor(nullptr);
}

// May be called in either state; NORMAL is announced even when the board was not selling.
void StoreMediator::normalMode() {
    removeCursor();
    status_ = NORMAL;
    send(EventConst::CHANGE_DRAG_STATUS, NORMAL);
}

// Does nothing without a store or before the view exists. The type given here only decides which
// side controls show; selectedType_ is not written.
void StoreMediator::changeData(const StoreVoPtr& store, const std::vector<StoreItemVOPtr>& goods, int32_t type) {
    if (!store || !hasComponent()) return;
    setTitle(store->name);
    // Must run before store_ is replaced, since it compares the old id with the new. Keeping the
    // tabs for the same id keeps the marked tab when only the goods change.
    if (!store_ || store_->Id != store->Id) {
        tabs_->removeAll();
        tabs_->init(0, store->titleNames);
    }
    store_ = store;
    // Each row travels as a std::any holding a StoreItemVOPtr, so whoever reads a row must cast to
    // exactly that type.
    std::vector<std::any> rows(goods.begin(), goods.end());
    list_->setDataProvider(std::move(rows));
    // Store 1 on type 15 shows only the tip; store 1 on another type shows the sell button,
    // refresh button and time; another store off type 15 shows only the sell button.
    const bool recycle = type == StoreProxy::RECYCLE_TYPE;
    const bool refreshStore = store->Id == StoreProxy::REFRESH_STORE;
    if (recycleTip_txt) recycleTip_txt->setVisible(recycle);
    if (saleBtn) saleBtn->setVisible(!recycle);
    if (allSaleBtn) allSaleBtn->setVisible(refreshStore && !recycle);
    if (timeMC) timeMC->setVisible(refreshStore && !recycle);
}

void StoreMediator::changeTime(const std::string& time) {
    if (timeLabel) timeLabel->setHtmlText(StringTool::replace(ClientText::get(TEXT_TIME), "{p}", time));
}

void StoreMediator::markTab(int index) {
    if (tabs_) tabs_->changeTabByIndex(index);
}

void StoreMediator::chooseTab(int index) {
    if (!store_) return;
    const int32_t type = typeOf(*store_, size_t(index));
    // Stops here for an index outside the titles, so selectedType_ keeps the last valid choice and
    // nothing is requested.
    if (type == -1) return;
    selectedType_ = type;
    if (type == StoreProxy::RECYCLE_TYPE) removeCursor();
    send(EventConst::STORE_SHWO, StoreShowBody{store_->Id, type});
}

// With titles "3" and "15", the type is 3 until a tab is tapped and 15 after the second is tapped.
// A store without titles gives -1.
std::optional<std::pair<int32_t, int32_t>> StoreMediator::currentState() const {
    if (!store_) return std::nullopt;
    return std::make_pair(store_->Id, selectedType_ != -1 ? selectedType_ : typeOf(*store_, 0));
}

std::optional<std::pair<int32_t, int32_t>> StoreMediator::recycleTabAndId() const {
    if (!store_ || !isRecycleTab()) return std::nullopt;
    return std::make_pair(store_->Id, int32_t(StoreProxy::RECYCLE_TYPE));
}

// Toggles sell mode. The cursor comes off first in both directions, and is put back only when
// selling starts.
void StoreMediator::saleHandler() {
    removeCursor();
    if (status_ == SELLING) {
        status_ = NORMAL;
        send(EventConst::CHANGE_DRAG_STATUS, NORMAL);
        return;
    }
    status_ = SELLING;
    // Made on first use and then reused. The empty sprite used when the skin is missing keeps
    // cursor_ non-null, so removeCursor can still recognise it.
    if (!cursor_) {
        cursor_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, CURSOR_SKIN));
        if (!cursor_) cursor_ = rt::make<rt::Sprite>();
    }
    CursorsTool::setCursor(cursor_);
    send(EventConst::CHANGE_DRAG_STATUS, SELLING);
}

void StoreMediator::refreshHandler() {
    RechargeAlertRequest paid;
    paid.needed = REFRESH_GOLD;
    paid.message = ClientText::get(TEXT_NO_GOLD);
    // The action holds this board's pointer, so the mediator must outlive the request. The yes
    // handler inside holds nothing and looks the proxy up when pressed.
    paid.action = [this] {
        AlertOptions confirm;
        confirm.id = TEXT_CONFIRM;
        confirm.isMask = true;
        confirm.hasNoBtn = true;
        confirm.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[REFRESH_ALERT_KEY];
        confirm.yesFun = [] {
            if (auto proxy = rt::find<StoreProxy>()) proxy->refresh();
        };
        send(EventConst::SHOW_ALERT, confirm);
    };
    send(EventConst::SHOW_RECHARGE_ALERT, paid);
    // Sell mode ends as soon as the request is sent, whatever the player then answers.
    normalMode();
}

void StoreMediator::buyGoods(const StoreItemVOPtr& goods) {
    if (!goods || !goods->item) return;
    const auto& item = *goods->item;
    // Comparing optionals means that no store never matches. Because currentState falls back to
    // the first title, the refresh tab counts here even before it has been tapped.
    if (currentState() == std::make_optional(std::make_pair(StoreProxy::REFRESH_STORE, StoreProxy::REFRESH_TYPE))) {
        ItemBuyRequest body;
        body.fromType = ItemBuyRequest::REFRESH;
        body.itemId = item.id;
        body.itmenum = item.currentStack;
        body.sellType = int8_t(item.sellType);
        send(PacketConst::ITEM_BUY_S, body);
    } else if (isRecycleTab()) {
        // A buy-back names the entry by its recycle index, not by the item id.
        send(PacketConst::ITEM_RECYCLE_BUY_S, item.recycleIndex);
    } else {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::STOREBUYCONST, EventConst::STORE_ITEM_BUY, goods->item));
    }
}

// Cells that hold no goods are left out, so the result can be shorter than the number of cells on
// screen.
std::vector<std::shared_ptr<StoreListCell>> StoreMediator::rows() const {
    if (!list_) return {};
    return list_->cellsFromTop<StoreListCell>([](const StoreListCell& c) { return c.goods() != nullptr; });
}

GAME_MEDIATOR(StoreMediator)

/*
 * Draws ranking lists as tabs of paged rows, with a name search and a small menu for a chosen row.
 * Opening the board or changing the tab runs selectedChangeHandler, which copies the tab's rows
 * from RankListPrxoy; searchEdited narrows that copy, paging sizes the page bar and drawPage hands
 * one slice to the tab's RankListComponent. Components are indexed by tab, while stored pages and
 * the proxy's rows are keyed by the list type in RANK_TYPES, so the two numbers must not be mixed.
 * If the proxy has no data, the handler sends a request and stops. The row menu arrives by
 * notification and remembers its target until an entry is chosen.
 */
#include "GameMvc/Mediator/rank/RankListBoardMediator.h"

#include <algorithm>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/RankBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "GameMvc/Proxy/rank/RankListPrxoy.h"
#include "rt/core/Event.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/Tab/CTabBar.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ComboList.h"
#include "view/comm/HPageBar.h"
#include "view/rank/RankListCells.h"
#include "view/rank/RankListComponent.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

namespace {

// One tab's fixed setup, read by initBoardUI when it builds that tab's list and the tab bar.
struct TabRow {
    uint32_t label;
    std::vector<uint32_t> heads;
    RankListComponent::CellFactory cell;
};

// Wraps a cell class in a function, so rows of different classes fit the one CellFactory type. The
// skin is moved into the new cell.
template <class Cell>
RankListComponent::CellFactory cellOf() {
    return [](std::shared_ptr<rt::DisplayObjectContainer> skin) { return std::make_unique<Cell>(std::move(skin)); };
}

// The tabs in order: label, column heads and row class.
const std::vector<TabRow>& tabRows() {
    // A row's position is its tab index and must agree with RANK_TYPES, because initBoardUI reads
    // both with the same index. Moving a row here alone would put its heads and cells on another
    // list's clip.
    static const std::vector<TabRow> rows{
        {4602, {4607, 4608, 4609, 4610}, cellOf<RankListCell0>()},
        {4603, {4607, 4611, 4609, 4610}, cellOf<RankListCell1>()},
        {4605, {4607, 4612, 4609}, cellOf<RankListCell3>()},
        {4606, {4607, 4613, 4614, 4615}, cellOf<RankListCell4>()},
        {4628, {4607, 4627, 4609, 4610}, cellOf<RankListCell5>()},
        {4604, {4607, 4625, 4609, 4610}, cellOf<RankListCell2>()},
        {4632, {4607, 4633, 4609, 4610}, cellOf<RankListCell6>()},
    };
    return rows;
}

// Empty pieces are kept, so the later ones hold their positions: "a,,b" gives "a", "" and "b", and
// an empty text gives one empty string.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t to = text.find(at, from);
        out.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) return out;
        from = to + 1;
    }
}

std::string bold(const std::string& html) { return "<b>" + html + "</b>"; }

}  // namespace

RankListBoardMediator::RankListBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {}

RankListBoardMediator::~RankListBoardMediator() {
    if (pageBar_) pageBar_->destroy();
}

// ---- building

void RankListBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TITLE));
    // Filled before the first label() call below, which would otherwise return an empty title.
    labels_ = split(InfoMobileXmlUtild::getClientInfo(MOBILE_LABELS), ',');

    topInfo_ = boardkit::child(board, "topInfo", NAME);
    if (topInfo_) {
        pointMc_ = boardkit::child(topInfo_.get(), "pointMc", NAME);
        selfRankMc_ = boardkit::child(topInfo_.get(), "selfRankMc", NAME);
        input_ = boardkit::child<rt::TextField>(topInfo_.get(), "inputText", NAME);
    }
    const boardkit::Parts point(pointMc_, NAME), self(selfRankMc_, NAME);
    pointTitle_ = point.text("titletext");
    pointText_ = point.text("selfRankText");
    selfTitle_ = self.text("titletext");
    selfText_ = self.text("selfRankText");
    boardkit::setHtml(pointTitle_, InfoMobileXmlUtild::getClientInfo(MOBILE_POINTS));
    boardkit::setHtml(selfTitle_, label(1));
    if (selfText_) selfText_->setText("");
    descText_ = boardkit::child<rt::TextField>(board, "descText", NAME);
    boardkit::setHtml(descText_, boardkit::text(TEXT_DESC));

    for (int tab = 0; tab < TABS; ++tab) {
        const TabRow& row = tabRows()[size_t(tab)];
        // The clip's name carries the list type and not the tab index, so the tabs can be
        // reordered without renaming clips in the skin.
        auto clip =
            boardkit::child<rt::DisplayObjectContainer>(board, "list" + std::to_string(RANK_TYPES[size_t(tab)]), NAME);
        auto component = std::make_unique<RankListComponent>(clip, row.cell);
        std::vector<std::string> heads;
        for (uint32_t id : row.heads) heads.push_back(boardkit::text(id));
        component->setTitle(heads);
        component->setData({});
        // All lists start hidden and empty; selectedChangeHandler shows the chosen one once there
        // is data.
        component->setVisible(false);
        lists_[size_t(tab)] = std::move(component);
    }

    if (auto bar = boardkit::child<rt::DisplayObjectContainer>(board, "tabBar", NAME)) {
        tabBar_ = std::make_unique<CTabBar1>(bar);
        std::vector<std::string> titles;
        for (const TabRow& row : tabRows()) titles.push_back(boardkit::text(row.label));
        tabBar_->setLabels(titles);
        tabBar_->setSelectIndex(0);
        // Listening after the first choice: the showing draws the first tab.
        listeners_.listen(*tabBar_, rt::Event::CHANGE, [this](rt::Event&) { selectedChangeHandler(); });
    }
    if (auto bar = boardkit::child<rt::DisplayObjectContainer>(board, "pageBar", NAME)) {
        pageBar_ = std::make_unique<HPageBar>(bar);
        // paging() sets the bar in two steps. Changes reported in between are ignored, or drawPage
        // could store a half-set page in pages_ and lose the remembered one.
        listeners_.listen(*pageBar_, rt::Event::CHANGE, [this](rt::Event&) {
            if (!settingPages_) drawPage();
        });
    }

    if (input_) {
        input_->setType("input");
        input_->setMaxChars(SEARCH_CHARS);
        input_->setText("");
        listeners_.listen(*input_, rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { focusSearch(); });
        listeners_.listen(*input_, rt::Event::CHANGE, [this](rt::Event&) { searchEdited(); });
    }

    menu_ = rt::make<ComboList>(rt::getSkinClass(BaseBoardMediator::SKIN_LIBRARY, "OpItemSkinClass"),
                                rt::getSkinClass(BaseBoardMediator::SKIN_LIBRARY, "OpBgSkinClass"), 2, 9);
    menu_->setName("rankMenu");
    menu_->setVisible(false);
    board->addChild(menu_);
    listeners_.listen(*menu_, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (const auto* link = e.as<rt::TextEvent>()) menuChosen(link->text);
    });
}

void RankListBoardMediator::setPosition() {
    // The own standing and the search lie over the frame's title bar.
    const auto& view = viewComponent();
    if (!topInfo_ || !boardParent || !view) return;
    // Converted while the clip's position still counts in the view; after addChild the same
    // numbers would mean another place.
    const rt::Point at = boardParent->globalToLocal(view->localToGlobal({topInfo_->x(), topInfo_->y()}));
    boardParent->addChild(topInfo_);
    topInfo_->setPosition(at.x, at.y);
    // Outside the view the clip no longer inherits its scale, so the scale is copied over.
    topInfo_->setScale(view->scaleX());
}

// An index past the end gives an empty text: with four labels, label(3) is the last and label(5)
// is empty.
std::string RankListBoardMediator::label(size_t index) const {
    return index < labels_.size() ? labels_[index] : std::string();
}

// ---- showing and leaving

void RankListBoardMediator::init() {
    BaseBoardMediator::init();
    rt::Stage* stage = GameConst::stage;
    if (!stage && viewComponent()) stage = viewComponent()->stage();
    // Cleared first, so a repeated init does not leave two click listeners on the stage.
    stageTaps_.clear();
    if (stage) stageTaps_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event&) { hideMenu(); });
    selectedChangeHandler();
}

void RankListBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    stageTaps_.clear();
    if (input_) input_->setText(prompt());
    hideMenu();
}

// Clamped because the result indexes RANK_TYPES and lists_: -1 from the bar becomes 0, and TABS
// becomes TABS - 1. Without a bar the first tab counts as chosen.
int RankListBoardMediator::selectedTab() const {
    const int tab = tabBar_ ? tabBar_->selectIndex() : 0;
    return std::clamp(tab, 0, TABS - 1);
}

int RankListBoardMediator::shownList() const { return RANK_TYPES[size_t(selectedTab())]; }

void RankListBoardMediator::selectTab(int tab) {
    if (tabBar_) tabBar_->setSelectIndex(tab);
}

// The prompt also marks an untouched search field: focusSearch compares the field with it before
// clearing.
std::string RankListBoardMediator::prompt() const {
    return boardkit::text(shownList() == CORPS_LIST ? PROMPT_CORPS : PROMPT_PLAYER);
}

void RankListBoardMediator::selectedChangeHandler() {
    if (!hasComponent()) return;
    const int list = shownList();
    boardkit::setHtml(descText_, boardkit::text(list == POINTS_LIST ? TEXT_DESC_POINTS : TEXT_DESC));
    auto store = rt::find<RankListPrxoy>();
    // Without data the rows, own rank and visible list stay as they were; a later call has to find
    // the data to draw them.
    if (!store || !store->hasData()) {
        send(PacketConst::CHART_INFO_S);
        return;
    }
    // The full copy is kept beside the filtered one, so a search can be widened or emptied without
    // asking the proxy again. Changing the tab drops the filter.
    currentFullList_ = store->rows(list);
    currentList_ = currentFullList_;
    paging();

    boardkit::setShown(pointMc_, false);
    showSelfRank(list, store->selfRank(list));
    if (list == POINTS_LIST) {
        boardkit::setShown(pointMc_, true);
        const auto fights = rt::find<MessFightSearchProxy>();
        boardkit::setHtml(pointText_, bold(std::to_string(fights ? fights->totalPoint : 0)));
    }
    for (int tab = 0; tab < TABS; ++tab)
        if (lists_[size_t(tab)]) lists_[size_t(tab)]->setVisible(tab == selectedTab());
    if (input_) input_->setText(prompt());
}

// Zero hides the clip. Rank 12 shows label 1 with a bold 12. For -1 the label depends on the list:
// 3 for CORPS_LIST, 5 for POINTS_LIST, otherwise 2; for -2 it is 4 on any list.
void RankListBoardMediator::showSelfRank(int list, int16_t rank) {
    if (rank == 0) {
        boardkit::setShown(selfRankMc_, false);
        if (selfText_) selfText_->setText("");
    } else if (rank > 0) {
        boardkit::setShown(selfRankMc_, true);
        boardkit::setHtml(selfTitle_, label(1));
        boardkit::setHtml(selfText_, bold(std::to_string(rank)));
    } else if (rank == -1 || rank == -2) {
        boardkit::setShown(selfRankMc_, true);
        size_t which = 4;
        if (rank == -1) which = list == CORPS_LIST ? 3 : list == POINTS_LIST ? 5 : 2;
        boardkit::setHtml(selfTitle_, label(which));
        if (selfText_) selfText_->setText("");
    }
}

// ---- pages

void RankListBoardMediator::paging() {
    const int list = shownList();
    // The list's own page, read before the bar takes the new count.
    const int wanted = pages_[size_t(list)];
    // Rounds up and never falls below one page. If a page held 10 rows, 21 rows would give (21 +
    // 9) / 10 = 3, and an empty list still gives 1.
    const int count = std::max<int>(1, int((currentList_.size() + PER_PAGE_COUNT - 1) / PER_PAGE_COUNT));
    if (pageBar_) {
        settingPages_ = true;
        pageBar_->setMaxPage(count);
        pageBar_->setCurrentPage(wanted);
        settingPages_ = false;
    }
    drawPage();
}

void RankListBoardMediator::drawPage() {
    const int list = shownList();
    const int page = pageBar_ ? pageBar_->currentPage() : 1;
    // Stored per list, so coming back to a tab reopens the page last drawn there.
    pages_[size_t(list)] = page;
    // Pages count from 1, and both ends are cut to the list's size. With 10 rows a page and 13 in
    // all, page 2 runs from 10 to 13, and page 3 is empty.
    const size_t from = std::min(currentList_.size(), size_t(page - 1) * PER_PAGE_COUNT);
    const size_t to = std::min(currentList_.size(), size_t(page) * PER_PAGE_COUNT);
    const std::vector<RankVoPtr> rows(currentList_.begin() + std::ptrdiff_t(from),
                                      currentList_.begin() + std::ptrdiff_t(to));
    if (auto* component = lists_[size_t(selectedTab())].get()) component->setData(rows);
}

// ---- search

void RankListBoardMediator::focusSearch() {
    // Text the player has typed differs from the prompt and survives a new focus.
    if (!input_ || input_->text() != prompt()) return;
    input_->setText("");
    // Run by hand after the clearing, so the now empty pattern brings back the full list.
    searchEdited();
}

void RankListBoardMediator::searchEdited() {
    if (!input_ || !hasComponent()) return;
    std::string pattern = input_->text();
    if (const size_t space = pattern.find(' '); space != std::string::npos) pattern.erase(space, 1);
    const int list = shownList();
    if (pattern.empty()) {
        currentList_ = currentFullList_;
    } else {
        // A shorter result may not reach the old page, so it starts at the first. This must
        // precede paging(), which reads the stored page.
        pages_[size_t(list)] = 1;
        currentList_.clear();
        // Filters the full list and not the last result, so deleting a letter brings rows back.
        // The match is case-sensitive and may lie anywhere in the name.
        for (const auto& row : currentFullList_) {
            const std::string& name = list == CORPS_LIST ? row->army : row->player;
            if (name.find(pattern) != std::string::npos) currentList_.push_back(row);
        }
    }
    paging();
}

// ---- the row menu

std::vector<std::string> RankListBoardMediator::listNotificationInterests() const {
    return {EventConst::RANK_SHOW_COMBLIST};
}

void RankListBoardMediator::handleNotification(const rt::Notification& note) {
    // The body is tested before use, so a note that yields no request for this name is ignored.
    if (const auto* request = note.body(EventConst::RANK_SHOW_COMBLIST)) showMenu(request->kind, request->name);
}

void RankListBoardMediator::showMenu(int32_t kind, const std::string& name) {
    if (!menu_ || !hasComponent()) return;
    // Kept because the menu's link event carries just the chosen text; menuChosen needs the name
    // and kind to know whom it concerns.
    menuTarget_ = name;
    menuKind_ = kind;
    if (kind == RankMenuRequest::CORPS) menu_->setData({ComboEntry(boardkit::text(MENU_CORPS))});
    else
        menu_->setData({ComboEntry(boardkit::text(MENU_CARD)), ComboEntry(boardkit::text(MENU_FRIEND)),
                        ComboEntry(boardkit::text(MENU_WHISPER))});
    rt::Point touch{0, 0};
    // Falls back to the menu's own stage; with neither, the touch point stays at 0, 0.
    if (rt::Stage* stage = GameConst::stage ? GameConst::stage : menu_->stage())
        touch = {stage->mouseX(), stage->mouseY()};
    rt::DisplayObjectContainer* holder = menu_->parent();
    const rt::Point at = holder ? holder->globalToLocal(touch) : touch;
    // Placed left of and slightly above the touch: at 300, 200 with a width of 80 it goes to 210,
    // 190. The width is read after setData, since the entries may change it.
    menu_->setPosition(at.x - 10 - menu_->width(), at.y - 10);
    menu_->setVisible(true);
    // Moved to the last child index, so that it draws over its siblings.
    if (holder) holder->setChildIndex(menu_.get(), holder->numChildren() - 1);
}

bool RankListBoardMediator::menuShown() const { return menu_ && menu_->visible(); }

void RankListBoardMediator::hideMenu() {
    if (menu_) menu_->setVisible(false);
}

void RankListBoardMediator::menuChosen(const std::string& text) {
    // A copy, so the name stays the same even if handling a send opens the menu for another row.
    const std::string target = menuTarget_;
    // Entries are recognised by their text, so these ids must match the ones showMenu fills in. A
    // text that matches none sends nothing.
    if (menuKind_ == RankMenuRequest::CORPS) {
        if (text == boardkit::text(MENU_CORPS))
            send(PacketConst::CORPS_LIST_OPERATION_S, CorpsListOperation{int8_t(CORPS_OPERATION), target});
    } else if (text == boardkit::text(MENU_CARD)) {
        send(PacketConst::CARD_INFO_S, target);
    } else if (text == boardkit::text(MENU_FRIEND)) {
        send(PacketConst::FRIEND_ADD_S, FriendAddBody{target, FriendAddBody::FRIENDS});
    } else if (text == boardkit::text(MENU_WHISPER)) {
        // For a target "Ann" the chat gets "/Ann " with the closing space, ready for the message.
        send(EventConst::CHAT_CHANGECHANNEL, ChatChannelSwitch{WHISPER_CHANNEL, "/" + target + " "});
    }
}

// ---- parts

std::shared_ptr<rt::DisplayObject> RankListBoardMediator::part(const std::string& name) const {
    // Null means either an unknown name or a clip that was not found while building.
    if (name == "topInfo") return topInfo_;
    if (name == "pointMc") return pointMc_;
    if (name == "selfRankMc") return selfRankMc_;
    return nullptr;
}

// The dotted names tell apart the equally named texts of the two clips.
std::shared_ptr<rt::TextField> RankListBoardMediator::field(const std::string& name) const {
    if (name == "pointMc.titletext") return pointTitle_;
    if (name == "pointMc.selfRankText") return pointText_;
    if (name == "selfRankMc.titletext") return selfTitle_;
    if (name == "selfRankMc.selfRankText") return selfText_;
    if (name == "inputText") return input_;
    if (name == "descText") return descText_;
    return nullptr;
}

GAME_MEDIATOR(RankListBoardMediator)

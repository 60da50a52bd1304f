/*
 * Builds the team board from its skin and turns portrait drags into requests to the server.
 * Building binds the skin parts, hands each tab page to its own mediator and creates the tab bar
 * last; after that, updataAll redraws the roster and the tabs from the proxies. A portrait press
 * starts a drag whose release comes back to this mediator as a notification, so dragCheck runs
 * from handleNotification and not from the drag callback. The selected tab is shared state read
 * from the tab bar: it decides the badges on the roster rows, whether a roster drag lights the
 * seats, and what a drop means. A drop moves nothing on the board by itself; it ends in a proxy
 * call, a packet, a notification or nothing.
 */
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/StudyCalls.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/DragIconTool.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/department/hometown/HometownCells.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/layout/VList.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr uint32_t BOARD_TITLE = 26;
constexpr uint32_t ADD_LABEL_TEXT = 64;
constexpr uint32_t TEAM_COUNT_TEXT = 85;
constexpr uint32_t ADD_VIP_TIP_TEXT = 8650;
constexpr uint32_t ADD_RECHARGE_TEXT = 21003;
constexpr uint32_t ADD_CONFIRM_TEXT = 63;
// Indexed by tab number, like TAB_ROWS below, so the order must stay formation, training,
// intelligence.
constexpr uint32_t TAB_TEXTS[GeneralHometownMediator::TABS] = {76, 77, 88};
// Rows of GameConst::OPEN_LV_ARR that open the three tabs.
constexpr size_t TAB_ROWS[GeneralHometownMediator::TABS] = {GameConst::OPEN_TAB_GENERALHOMETOWNMEDIATOR_TAB1,
                                                            GameConst::OPEN_TAB_GENERALHOMETOWNMEDIATOR_TAB2,
                                                            GameConst::OPEN_TAB_GENERALHOMETOWNMEDIATOR_TAB3};

// A missing part counts as no overlap, so callers can pass a skin part or hit area that may be
// null without testing it first.
bool overlaps(const rt::DisplayObject& a, const std::shared_ptr<rt::DisplayObject>& b) {
    return b && a.hitTestObject(*b);
}

std::shared_ptr<GeneralInfosProxy> generalsProxy() { return rt::find<GeneralInfosProxy>(); }

}  // namespace

GeneralHometownMediator::GeneralHometownMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    // The two lambdas read the pointer at each lookup. That matters for the list skin, which is
    // still null here and is bound later in initBoardUI.
    expose("viewComp", [this]() -> rt::Exposable* { return viewComponent().get(); });
    expose("teamList", [this]() -> rt::Exposable* { return teamListSkin_.get(); });
    expose("firstRightCell", firstRightCell_);
    expose("secondRightCell", secondRightCell_);
    // Registered once for the life of the mediator. The ticks arrive only between startHighlight
    // and stopHighlight, which start and stop the timer.
    listeners_.listen(highlightTimer_, rt::TimerEvent::TIMER, [this](rt::Event&) { highlightSeats(); });
}

GeneralHometownMediator::~GeneralHometownMediator() = default;

// The three tab mediators are looked up on each call and not kept as members. A lookup may find
// nothing, so every use tests the result first.
std::shared_ptr<HometownFormationMediator> GeneralHometownMediator::formation() const {
    return rt::find<HometownFormationMediator>();
}
std::shared_ptr<HometownTrainMediator> GeneralHometownMediator::training() const {
    return rt::find<HometownTrainMediator>();
}
std::shared_ptr<HometownIntelligenceMediator> GeneralHometownMediator::intelligence() const {
    return rt::find<HometownIntelligenceMediator>();
}

// ---- building

void GeneralHometownMediator::initBoardUI() {
    auto* skin = viewContainer();
    // Without a skin nothing is built: the list and the tab pages stay empty, which is why the
    // other methods test for them.
    if (!skin) return;
    constexpr const char* BOARD = "GeneralHometownMediator";
    teamListSkin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(skin, "teamList", BOARD));
    teamHitTestSp_ = rt::skinPart(skin, "teamHitTestSp", BOARD);
    teamNumText_ = rt::skinPart(skin, "teamNumText", BOARD);
    addBtn_ = rt::skinPart(skin, "addBtn", BOARD);
    setTitle(ClientText::get(BOARD_TITLE));
    if (addBtn_) {
        ButtonTool::addLabel(*addBtn_, ClientText::get(ADD_LABEL_TEXT));
        listeners_.listen(*addBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { addBtnClick(); });
    }
    updateAddBtn();

    if (teamListSkin_) {
        teamList_ = std::make_shared<VList>(teamListSkin_, VList::cellClass<TeamListCell>(), 0, false);
        // The listener sits on the list's skin and not on single cells, so it need not be renewed
        // when updataTeamList gives the list new data. The drag kind passed on is what later tells
        // dragCheck that the general came from the roster.
        listeners_.listen(*teamListSkin_, PortraitPressEvent::PRESS, [this](rt::Event& e) {
            if (auto* press = e.as<PortraitPressEvent>()) startDrag(press->portrait, press->general, TEAMLIST_DRAG);
        });
        // Choosing a row matters to the intelligence tab alone. On the other tabs the selection
        // changes without a notification, and selectTab sends one when the player moves to the
        // intelligence tab.
        listeners_.listen(*teamList_, rt::Event::SELECT, [this](rt::Event&) {
            auto cell = std::dynamic_pointer_cast<TeamListCell>(teamList_->selected());
            if (cell && cell->general() && selectedTab() == TAB_INTELLIGENCE)
                send(EventConst::STUDY_INTELLIGENCE, cell->general());
        });
    }

    // A page missing from the skin is still pushed, as null, so that the position in pages_ stays
    // equal to the tab number.
    for (int i = 0; i < TABS; ++i)
        pages_.push_back(
            std::dynamic_pointer_cast<rt::Sprite>(rt::skinPart(skin, "tabSelect" + std::to_string(i), BOARD)));
    if (auto f = formation(); f && pages_[TAB_FORMATION]) {
        f->init(pages_[TAB_FORMATION]);
        // Seat portraits raise the same event type as roster portraits. Listening on the page
        // instead of the list is what separates the two and gives the drag its kind.
        listeners_.listen(*pages_[TAB_FORMATION], PortraitPressEvent::PRESS, [this](rt::Event& e) {
            if (auto* press = e.as<PortraitPressEvent>()) startDrag(press->portrait, press->general, FORMATION_DRAG);
        });
    }
    if (auto t = training(); t && pages_[TAB_TRAIN]) t->init(pages_[TAB_TRAIN]);
    if (auto i = intelligence(); i && pages_[TAB_INTELLIGENCE]) i->init(pages_[TAB_INTELLIGENCE]);

    std::vector<std::string> titles;
    std::vector<std::shared_ptr<rt::DisplayObject>> views;
    for (int i = 0; i < TABS; ++i) {
        titles.push_back(ClientText::get(TAB_TEXTS[i]));
        views.push_back(pages_[size_t(i)]);
    }
    // The flag is set and the pages are filled and initialised before the bar is created, so a
    // selection raised while the bar is being set up already finds everything selectTab touches.
    tabIsInitDispatchEvent = true;
    menuTabBarInit(titles, views);
}

void GeneralHometownMediator::init() {
    BaseBoardMediator::init();
    if (menuTabBar) {
        // A closed tab is hidden, not removed, so the remaining tabs keep their numbers and still
        // match pages_, TAB_TEXTS and the TAB constants.
        for (int i = 0; i < TABS; ++i)
            if (auto tab = menuTabBar->getBar(i)) tab->setVisible(TaskGuideProxy::rowOpen(TAB_ROWS[i]));
    }
    updataAll();
    updataEffect();
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{"teamBtn", 0, "", nullptr});
}

void GeneralHometownMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (menuTabBar) menuTabBar->layout();
}

std::vector<std::string> GeneralHometownMediator::listNotificationInterests() const {
    return {EventConst::HOMETOWN_DRAG_CHECK, EventConst::HOMETOWN_DRAG_FORMATION_CHECK,
            EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX};
}

// The branches answer the three names returned by listNotificationInterests. A name added there
// needs a branch here, with the body type that belongs to it.
void GeneralHometownMediator::handleNotification(const rt::Notification& note) {
    if (const auto* drop = note.body(EventConst::HOMETOWN_DRAG_CHECK)) {
        dragCheck(*drop);
    } else if (const auto* highlight = note.body(EventConst::HOMETOWN_DRAG_FORMATION_CHECK)) {
        if (highlight->start) startHighlight(highlight->copy);
        else stopHighlight();
    } else if (const int32_t* tab = note.body(EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX)) {
        if (menuTabBar) menuTabBar->selectItemByIndex(*tab);
    }
}

// ---- tabs

int GeneralHometownMediator::selectedTab() const { return menuTabBar ? menuTabBar->selectItem() : TAB_FORMATION; }

// A number outside the pages gives null, for example TAB_RECRUIT (3) with three pages, or any tab
// before the skin is bound. dragCheck then ignores the drop.
std::shared_ptr<rt::Sprite> GeneralHometownMediator::page(int tab) const {
    return tab >= 0 && size_t(tab) < pages_.size() ? pages_[size_t(tab)] : nullptr;
}

void GeneralHometownMediator::tabBarSelectHandler(rt::Event& e) {
    const auto* event = e.as<GameEvent>();
    // The pointer form of any_cast gives null instead of throwing when the data is not exactly an
    // int, so an event with another payload is ignored.
    const int* tab = event ? std::any_cast<int>(&event->data) : nullptr;
    if (tab) selectTab(*tab);
}

void GeneralHometownMediator::selectTab(int tab) {
    for (int i = 0; i < TABS; ++i)
        if (pages_.size() > size_t(i) && pages_[size_t(i)]) pages_[size_t(i)]->setVisible(i == tab);
    setHelpID(int(HELP_TEXT) + tab);
    // The rows take their state from selectedTab and not from the argument, so the bar has to
    // report the new tab by the time this runs.
    updataTeamMemberState();
    if (!teamList_) return;
    teamList_->setSelectedIndex(0);
    auto first = std::dynamic_pointer_cast<TeamListCell>(teamList_->selected());
    // Sent here directly, so the books get their general whether or not selecting row 0 raises the
    // list's SELECT event. An empty roster has no first cell and sends nothing.
    if (tab == TAB_INTELLIGENCE && first && first->general()) send(EventConst::STUDY_INTELLIGENCE, first->general());
}

void GeneralHometownMediator::updataEffect() {
    if (menuTabBar) {
        const int tab = selectedTab();
        if (auto bar = menuTabBar->getBar(tab))
            if (auto tip = bar->getChildByName("tip")) tip->setVisible(tab != TAB_RECRUIT && !vocationArr.empty());
    }
    // The list is used up by each call: the next call hides the mark again unless the list was
    // filled in between.
    vocationArr.clear();
}

// ---- the roster

std::vector<std::shared_ptr<TeamListCell>> GeneralHometownMediator::rows() const {
    std::vector<std::shared_ptr<TeamListCell>> out;
    if (!teamList_ || !teamList_->listGroup()) return out;
    const auto& group = *teamList_->listGroup();
    for (int i = 0; i < group.numChildren(); ++i)
        if (auto cell = std::dynamic_pointer_cast<TeamListCell>(group.getChildAt(i))) out.push_back(cell);
    // The order of the children need not be the order on screen, so the rows are sorted by y. Rows
    // with the same y keep their child order. The drop checks depend on this, since they take the
    // first match from the top.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    return out;
}

void GeneralHometownMediator::updataAll() {
    // The roster goes first because the selected cell read below must belong to the new data; its
    // general is then passed to the intelligence tab.
    updataTeamList();
    if (auto f = formation(); f && f->hasComponent()) f->updataFormation();
    if (auto t = training(); t && t->hasComponent()) t->updataTrainList();
    if (!teamList_) return;
    auto selected = std::dynamic_pointer_cast<TeamListCell>(teamList_->selected());
    if (auto i = intelligence(); i && selected && selected->general()) i->setGeneral(selected->general());
}

void GeneralHometownMediator::updataTeamList() {
    if (!teamList_) return;
    auto generals = generalsProxy();
    std::vector<std::any> data;
    // Without a proxy or a roster the data stays empty, and the list is cleared instead of keeping
    // old rows.
    if (generals && generals->teamGeneralArr())
        for (const GeneralVOPtr& g : *generals->teamGeneralArr()) data.emplace_back(g);
    teamList_->setDataProvider(std::move(data));
    const auto shown = rows();
    // These two are the second and third rows, at positions 1 and 2. A roster of two generals
    // therefore sets the first and leaves the second null. They are read after the new data is
    // set, so they don't point at earlier rows.
    firstRightCell_ = shown.size() > 1 ? shown[1] : nullptr;
    secondRightCell_ = shown.size() > 2 ? shown[2] : nullptr;
    updataTeamMemberState();
    updataTeamTotalNum();
}

// The badge depends on the tab: the training tab marks generals found in a training seat, and
// every other tab marks those the generals proxy finds by id. A result of 0 means neither, as it
// also does when the proxy is missing.
int GeneralHometownMediator::badgeOf(const GeneralVO& general) const {
    const int tab = selectedTab();
    if (tab == TAB_TRAIN) {
        auto home = rt::find<HometownProxy>();
        return home && home->getGeneralFromTrainById(coreOf(general).id) ? TeamListCell::IN_TRAINING : 0;
    }
    auto generals = generalsProxy();
    return generals && generals->getGeneralById(coreOf(general).id) ? TeamListCell::IN_FORMATION : 0;
}

// Has to run after a change of tab as well as after new roster data, because both the button state
// and the meaning of the badge depend on the tab. A row without a general gets badge 0.
void GeneralHometownMediator::updataTeamMemberState() {
    const int tab = selectedTab();
    const bool rankOpen = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_MILITARYRANK);
    for (const auto& row : rows()) {
        row->setBtnState(tab, rankOpen);
        row->updataMemberState(row->general() ? badgeOf(*row->general()) : 0);
    }
}

void GeneralHometownMediator::updataTeamTotalNum() {
    auto generals = generalsProxy();
    const size_t count = generals && generals->teamGeneralArr() ? generals->teamGeneralArr()->size() : 0;
    // Gives the label, a space, then used and total places: 7 generals with 20 places read as
    // "7/20" after the label. Without the proxy it reads "0/0".
    const std::string text = ClientText::get(TEAM_COUNT_TEXT) + " " + std::to_string(count) + "/" +
                             std::to_string(generals ? generals->teamTotalNum : 0);
    if (auto* field = dynamic_cast<rt::TextField*>(teamNumText_.get())) field->setText(text);
}

// ---- roster places

void GeneralHometownMediator::updateAddBtn() {
    // Called while the board is built; updataAll leaves the button alone, so a later change in
    // places or VIP level shows only after another call.
    if (!addBtn_) return;
    auto generals = generalsProxy();
    const int32_t total = generals ? generals->teamTotalNum : 0;
    const auto top = GameConfigUtild::getTeamBuyCellData(TOP_VIP);
    // Two limits apply. The one for TOP_VIP decides whether the button is shown at all, the one
    // for the player's own level whether it is enabled. With 20 places, a top limit of 30 and an
    // own limit of 20, the button is shown but disabled, and it gets the tip if own[0] is above 0.
    const bool shown = total < top[1];
    addBtn_->setVisible(shown);
    if (teamNumText_) teamNumText_->setX(shown ? COUNT_X_WITH_BUTTON : COUNT_X_ALONE);
    // The old tip is dropped before the early return, so neither a hidden button nor one that has
    // become enabled keeps the text of an earlier call.
    ToolTip::unregister(*addBtn_);
    addBtnTip_.clear();
    if (!shown) return;
    const auto own = GameConfigUtild::getTeamBuyCellData(generals ? coreOf(*generals->selfGeneral()).vipLevel : 0);
    const bool below = total < own[1];
    ButtonTool::setBtnEnadled(*addBtn_, below);
    if (!below && own[0] > 0) {
        addBtnTip_ = StringTool::replace(ClientText::get(ADD_VIP_TIP_TEXT), "{x}", std::to_string(own[0]));
        ToolTip::register_(*addBtn_, addBtnTip_);
    }
}

void GeneralHometownMediator::addBtnClick() {
    auto generals = generalsProxy();
    if (!generals || generals->remainGlBuySize <= 0) return;
    // The cost is copied into both steps because they run later, when the proxy may hold another
    // price. The price named in the question is thus the one passed as needed. The request to add
    // a place leaves only from the callback of the yes/no question.
    const int32_t cost = generals->buyCost;
    RechargeAlertRequest recharge;
    recharge.needed = cost;
    recharge.message = ClientText::get(ADD_RECHARGE_TEXT);
    recharge.action = [cost] {
        boardkit::askYesNo(StringTool::replace(ClientText::get(ADD_CONFIRM_TEXT), "{x}", std::to_string(cost)),
                           [] { rt::Facade::getInstance().send(PacketConst::GENERAL_ADD_POSITION_S); });
    };
    send(EventConst::SHOW_RECHARGE_ALERT, recharge);
}

// ---- dragging

void GeneralHometownMediator::startDrag(const std::shared_ptr<rt::DisplayObject>& portrait, const GeneralVOPtr& general,
                                        int kind) {
    // The copy goes on the stage itself, above every layer and unscaled.
    rt::Stage* stage = portrait ? portrait->stage() : nullptr;
    // A portrait that is not on the stage, or a press without a general, starts no drag.
    if (!stage || !general) return;
    auto container = std::static_pointer_cast<rt::DisplayObjectContainer>(stage->shared_from_this());
    // Decides whether seats light up during the drag. A seat drag (3) does so on its own; a roster
    // drag (4) does on tab 0 but not on tab 1; a training drag (2) never does.
    const bool seats = kind == FORMATION_DRAG || (kind == TEAMLIST_DRAG && selectedTab() == TAB_FORMATION);
    // Wider than the test above: every roster drag reports its end, even one that lit nothing.
    // That costs nothing, since stopHighlight returns at once when the timer is not running.
    const bool checksSeats = kind == FORMATION_DRAG || kind == TEAMLIST_DRAG;
    // The callback captures the general and the kind but not this mediator, and reports through
    // the facade, so it does not rely on the mediator still existing at the release.
    auto copy = DragIconTool::startDrag(
        portrait, container, [general, kind, checksSeats](const std::shared_ptr<rt::Sprite>& dropped) {
            auto& f = rt::Facade::getInstance();
            // The end of the highlight goes out before the drop, so the seats are dark again by
            // the time dragCheck acts on it.
            if (checksSeats) f.send(EventConst::HOMETOWN_DRAG_FORMATION_CHECK, HometownSeatHighlight{false, nullptr});
            f.send(EventConst::HOMETOWN_DRAG_CHECK, HometownDragCheck{dropped, general, kind});
        });
    // Sent only once a copy exists; otherwise the timer would start for a drag that has no release
    // to stop it.
    if (copy && seats) send(EventConst::HOMETOWN_DRAG_FORMATION_CHECK, HometownSeatHighlight{true, copy});
}

void GeneralHometownMediator::startHighlight(const std::shared_ptr<rt::DisplayObject>& copy) {
    // The copy is held weakly, so the highlight does not keep it alive after the drag lets go of
    // it. A second start replaces the copy and leaves the running timer as it is.
    highlightCopy_ = copy;
    if (!highlightTimer_.running()) highlightTimer_.start();
}

void GeneralHometownMediator::stopHighlight() {
    if (!highlightTimer_.running()) return;
    highlightTimer_.stop();
    highlightCopy_.reset();
    // No further tick will correct the seats, so each one has to be put out here.
    if (auto f = formation())
        for (const auto& seat : f->seatArr()) seat->setIsHit(false);
}

void GeneralHometownMediator::highlightSeats() {
    auto copy = highlightCopy_.lock();
    auto f = formation();
    // Once the copy is gone a tick changes nothing; the seats keep their last state until
    // stopHighlight clears them.
    if (!copy || !f) return;
    // Every seat is set on each tick, lit or unlit, so a seat the copy has left goes dark by
    // itself. Several seats can be lit at once, though a drop uses the first one in seatArr.
    for (const auto& seat : f->seatArr()) seat->setIsHit(overlaps(*copy, seat->hitTestSp()));
}

void GeneralHometownMediator::tutorialRetry() {
    // Does nothing unless the tutorial is waiting for a formation drag, so dragCheck can call it
    // after any drop that did not fulfil one.
    if (!StudyCalls::formationDragWaiting()) return;
    StudyCalls::startStep1();
    StudyCalls::setFormatArrow2(false);
}

void GeneralHometownMediator::trainIsIn(bool in) { send(EventConst::TRAIN_IS_IN, in); }

// The first area the copy overlaps decides:
//   1, the selected tab's page: a training drag (2) on the training tab
//      puts the general on the first open training row it overlaps; a seat
//      drag (3) on the formation tab moves it to the first seat it overlaps
//      (its own seat: nothing); a roster drag (4) seats it (formation tab;
//      no seat: tutorial retry) or trains it (training tab, then
//      "TRAIN_IS_IN" with whether a seat took it);
//   2, the roster drop area: a training drag takes the general off its
//      seat (none: retry); a seat drag takes it out of the formation into
//      the place of the first row it overlaps (between rows: place 0, then
//      retry); a roster drag swaps it with the first other general it
//      overlaps, then retry (and on the training tab "TRAIN_IS_IN" false);
//   3, anywhere else: retry (and for a roster drag on the training tab
//      "TRAIN_IS_IN" false).
void GeneralHometownMediator::dragCheck(const HometownDragCheck& drop) {
    const int tab = selectedTab();
    const auto tabPage = page(tab);
    // The drop is ignored when the board is off the stage or the tab has no page, since the hit
    // areas below would then mean nothing.
    if (!isStage() || !tabPage || !drop.copy || !drop.general) return;
    const rt::DisplayObject& copy = *drop.copy;
    const int32_t id = coreOf(*drop.general).id;
    auto home = rt::find<HometownProxy>();
    // Finds the first open training row under the copy. Closed rows are passed over, so a copy
    // lying across a closed and an open row lands on the open one.
    auto trainRow = [&]() -> std::optional<HometownTrainMediator::DropTarget> {
        auto t = training();
        if (!t) return std::nullopt;
        for (const auto& row : t->dropTargets())
            if (row.open && overlaps(copy, row.hitArea)) return row;
        return std::nullopt;
    };

    // Touching the page is enough, even when most of the copy lies over the roster, because boxes
    // are compared and not the pointer's position. The block also returns when nothing inside it
    // matched, so such a drop is never tried against the roster area.
    if (overlaps(copy, tabPage)) {
        if (drop.kind == TRAIN_DRAG && tab == TAB_TRAIN) {
            if (auto row = trainRow(); row && home) home->trainIn(id, row->seatIndex);
        } else if ((drop.kind == FORMATION_DRAG || drop.kind == TEAMLIST_DRAG) && tab == TAB_FORMATION) {
            std::optional<uint32_t> seat;
            if (auto f = formation())
                for (size_t i = 0; i < f->seatArr().size() && !seat; ++i)
                    if (overlaps(copy, f->seatArr()[i]->hitTestSp())) seat = uint32_t(i);
            if (!seat) {
                if (drop.kind == TEAMLIST_DRAG) tutorialRetry();
            } else if (drop.kind == TEAMLIST_DRAG || placeOf(*drop.general).seatID != *seat) {
                // Seats count from 0 in seatArr and in seatID but from 1 in the request, so the
                // seat at index 2 is sent as 3. A drop on the general's own seat is skipped for
                // seat drags only; a roster drag sends its request either way.
                send(PacketConst::FORMATION_IN_S, FormationInRequest{int32_t(*seat) + 1, id});
            }
        } else if (drop.kind == TEAMLIST_DRAG && tab == TAB_TRAIN) {
            auto row = trainRow();
            if (row && home) home->trainIn(id, row->seatIndex);
            // Reports whether an open row lay under the copy, not whether the server accepted the
            // general.
            trainIsIn(row.has_value());
        }
        return;
    }

    if (overlaps(copy, teamHitTestSp_)) {
        if (drop.kind == TRAIN_DRAG) {
            // The drop carries the general but not the seat it came from, so the seat is found by
            // looking for the general's id among the open rows.
            std::optional<int32_t> seat;
            if (auto t = training())
                for (const auto& row : t->dropTargets())
                    if (row.open && row.general && coreOf(*row.general).id == id) {
                        seat = row.seatIndex;
                        break;
                    }
            if (seat && home) home->trainOut(*seat);
            else tutorialRetry();
        } else if (drop.kind == FORMATION_DRAG) {
            // The general under the copy supplies the roster place asked for, through its
            // teamIndex.
            GeneralVOPtr under;
            for (const auto& row : rows())
                if (row->general() && overlaps(copy, row->hitTestSp())) {
                    under = row->general();
                    break;
                }
            send(PacketConst::FORMATION_OUT_S, FormationOutRequest{id, under ? placeOf(*under).teamIndex : 0});
            if (!under) tutorialRetry();
        } else if (drop.kind == TEAMLIST_DRAG) {
            for (const auto& row : rows())
                if (row->general() && coreOf(*row->general()).id != id && overlaps(copy, row->hitTestSp())) {
                    send(PacketConst::GENERAL_EXCHANGE_POS_S,
                         GeneralExchangeRequest{1, id, coreOf(*row->general()).id});
                    break;
                }
            // Runs after a swap too: changing places within the roster does not seat anyone, so a
            // waiting tutorial step has to start again.
            tutorialRetry();
            if (tab == TAB_TRAIN) trainIsIn(false);
        }
        return;
    }

    // No move is requested out here, so a general dragged from a seat stays in it.
    tutorialRetry();
    if (drop.kind == TEAMLIST_DRAG && tab == TAB_TRAIN) trainIsIn(false);
}

GAME_MEDIATOR(GeneralHometownMediator)

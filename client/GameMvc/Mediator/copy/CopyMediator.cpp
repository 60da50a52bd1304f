/*
 * Lists the copies of MapGateProxy in two scrolling lists, elite and multi, with one row per
 * non-empty band and one cell per copy. initBoardUI creates the lists and the tab bar, then
 * update() has fill() rebuild both lists, while showTab only switches which one is visible. A
 * click on a playable cell goes through enterCopy, which sends the request unless a sweep is
 * running. Notifications switch the tab or rewrite the time on the multi rows.
 */
#include "GameMvc/Mediator/copy/CopyMediator.h"

#include <algorithm>

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/DragScroll.h"
#include "view/comm/ImageComponent.h"
#include "view/mapGate/NoteComponent.h"

namespace {

// Cell k of a row sits at CELL_LEFT plus k steps: the third multi cell at 20 + 2 * 180 = 380, the
// third elite cell at 20 + 2 * 122 = 264.
constexpr double CELL_LEFT = 20, CELL_TOP = 30, MULTI_STEP = 180, ELITE_STEP = 122;

// Gives null when the child is absent or is no text field, so callers test the result before use.
std::shared_ptr<rt::TextField> field(rt::DisplayObjectContainer& box, const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(box.getChildByName(name));
}

}  // namespace

CopyMediator::CopyMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

CopyMediator::~CopyMediator() = default;

std::vector<std::string> CopyMediator::listNotificationInterests() const {
    return {EventConst::COPY_TABBAR_SELECTEDINDEX, EventConst::ELITE_CHANGE_TIME};
}

void CopyMediator::handleNotification(const rt::Notification& note) {
    if (const int32_t* tab = note.body(EventConst::COPY_TABBAR_SELECTEDINDEX)) {
        showTab(*tab);
    } else if (const EliteTime* time = note.body(EventConst::ELITE_CHANGE_TIME)) {
        if (built_) setTimeLabel(time->isCopyTime, time->timeLeft);
    }
}

void CopyMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    eliteList_ = std::make_shared<rt::Sprite>();
    multiList_ = std::make_shared<rt::Sprite>();
    for (const auto& list : {eliteList_, multiList_}) {
        list->setPosition(20, 60);
        // The scroll rectangle clips the list to VISIBLE_ROWS rows; the rest is reached by
        // dragging.
        list->setScrollRect(rt::Rect{0, 0, 760, ROW_HEIGHT * VISIBLE_ROWS});
        board->addChild(list);
    }
    eliteScroll_ = std::make_unique<DragScroll>(eliteList_);
    multiScroll_ = std::make_unique<DragScroll>(multiList_);
    // The order of the lists must match showTab: index 0 is elite, index 1 is multi.
    menuTabBarInit(StringTool::split(ClientText::get(TEXT_TABS), ","), {eliteList_, multiList_});
    if (menuTabBar && !TaskGuideProxy::rowOpen(MULTI_TAB_ROW))
        if (auto multiTab = menuTabBar->getBar(1)) multiTab->setVisible(false);
    // Must come before update(), which reads the proxy's eliteArr and multiArr.
    if (auto gates = rt::find<MapGateProxy>()) gates->createCopyArr();
    // Set before update(), which returns at once while this is false.
    built_ = true;
    update();
    showTab(0);
}

void CopyMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    // any_cast on a pointer gives null when the event holds no int; the tab bar's own selection is
    // used then, or 0 without a bar.
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    showTab(index ? *index : (menuTabBar ? menuTabBar->selectItem() : 0));
}

void CopyMediator::showTab(int tab) {
    // Every index other than 1 falls back to the elite tab.
    tab_ = tab == 1 ? 1 : 0;
    if (eliteList_) eliteList_->setVisible(tab_ == 0);
    if (multiList_) multiList_->setVisible(tab_ == 1);
    setHelpID(int(tab_ == 0 ? HELP_ELITE : HELP_MULTI));
}

// The first copy of a band titles the whole row. Integer division rounds its outputLv down to a
// multiple of BAND; from HIGH_BAND upwards one fixed text replaces the number.
std::string CopyMediator::rowTitle(const FieldVO& first, bool multi) {
    const int band = first.outputLv / BAND;
    if (band < HIGH_BAND)
        return std::to_string(band * BAND) + ClientText::get(multi ? TEXT_MULTI_BAND : TEXT_ELITE_BAND);
    return ClientText::get(multi ? TEXT_MULTI_HIGH : TEXT_ELITE_HIGH);
}

// An open copy has a picture of its own, a closed one shares a picture by difficulty: an open
// multi copy with id 1203 gives "copy/1203.j", a closed elite copy with diffcult 2 gives
// "copy/02.p".
std::string CopyMediator::picturePath(const FieldVO& copy, bool multi) {
    const std::string name = copy.isOPen ? std::to_string(copy.id) : "0" + std::to_string(copy.diffcult);
    return GameConst::IMAGE_URL + "copy/" + name + (multi ? ".j" : ".p");
}

void CopyMediator::update() {
    if (!built_) return;
    auto gates = rt::find<MapGateProxy>();
    // The old cells' click handlers go before fill() replaces those cells and registers new ones
    // in the same scope.
    cellListeners_.clear();
    fill(eliteRows_, eliteList_, gates ? gates->eliteArr : std::vector<std::vector<FieldVOPtr>>{}, false);
    fill(multiRows_, multiList_, gates ? gates->multiArr : std::vector<std::vector<FieldVOPtr>>{}, true);
    if (eliteScroll_) eliteScroll_->setContentHeight(double(eliteRows_.size()) * ROW_HEIGHT);
    if (multiScroll_) multiScroll_->setContentHeight(double(multiRows_.size()) * ROW_HEIGHT);
    auto copies = rt::find<CopyProxy>();
    // fill() has just blanked the time labels, so a running copy time is written again here.
    for (auto& row : multiRows_)
        if (row.timeLabel)
            row.timeLabel->setText(copies && copies->isCopyTime ? StringTool::replace(ClientText::get(TEXT_OPEN_TIME),
                                                                                      "{x}", copies->getLastTimeStr())
                                                                : std::string());
}

void CopyMediator::fill(std::vector<Row>& rows, const std::shared_ptr<rt::DisplayObjectContainer>& list,
                        const std::vector<std::vector<FieldVOPtr>>& bands, bool multi) {
    // Tooltips are unregistered while the rows still hold the cells; after rows.clear() there
    // would be nothing left to find them by.
    for (auto& row : rows)
        for (const auto& cell : row.cells) ToolTip::unregister(*cell);
    rows.clear();
    if (!list) return;
    while (list->numChildren() > 0) list->removeChildAt(0);
    const size_t most = size_t(multi ? MULTI_CELLS : ELITE_CELLS);
    for (const auto& band : bands) {
        if (band.empty()) continue;  // a band without copies takes no row
        Row row;
        row.view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "copyLineCell"));
        if (!row.view) return;
        // Placed by the rows made so far, not by the band's index, so a skipped band leaves no
        // gap.
        row.view->setY(double(rows.size()) * ROW_HEIGHT);
        list->addChild(row.view);
        row.nameLabel = field(*row.view, "nameLabel");
        row.timeLabel = field(*row.view, "timeLabel");
        if (row.nameLabel) row.nameLabel->setText(rowTitle(*band.front(), multi));
        if (row.timeLabel) row.timeLabel->setText("");
        for (size_t k = 0; k < std::min(most, band.size()); ++k) {
            const FieldVOPtr copy = band[k];
            auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                rt::createSkin(LIBRARY, multi ? "multiCell" : "eliteCell"));
            if (!cell) break;
            cell->setPosition(CELL_LEFT + double(k) * (multi ? MULTI_STEP : ELITE_STEP), CELL_TOP);
            auto picture = std::make_shared<ImageComponent>();
            // Index 0 puts the picture beneath the skin's own children, which keeps the name label
            // readable on top.
            cell->addChildAt(picture, 0);
            const std::string path = picturePath(*copy, multi);
            picture->setUrl(path);
            if (auto name = field(*cell, "nameLabel"))
                name->setHtmlText("<b>" + StringTool::escapeHtml(copy->name) + "</b>");
            const bool on = playable(*copy);
            ButtonTool::setBtnEnadled(*cell, on);
            ToolTip::register_(*cell,
                               copy->isOPen
                                   ? NoteComponent::getTipStr(*copy)
                                   : StringTool::replace(ClientText::get(TEXT_CLOSED_TIP), "{p}", copy->fatherNote),
                               false);
            cellListeners_.listen(*cell, rt::MouseEvent::CLICK, [this, copy](rt::Event&) {
                // The handler shares the copy's record, so playable() is asked again with its
                // state at the click, not at the time of drawing.
                if (playable(*copy)) enterCopy(copy);
            });
            row.view->addChild(cell);
            // The three vectors grow together, so one index names the same copy in each.
            row.cells.push_back(cell);
            row.copies.push_back(copy);
            row.pictures.push_back(path);
        }
        rows.push_back(std::move(row));
    }
}

void CopyMediator::setTimeLabel(bool open, const std::string& time) {
    const std::string text =
        StringTool::replace(ClientText::get(open ? TEXT_OPEN_TIME : TEXT_CLOSED_TIME), "{x}", time);
    for (auto& row : multiRows_)
        if (row.timeLabel) row.timeLabel->setText(text);
}

// While the sweep runs, the player gets a system message and no request is sent. Without a
// registered SweepState the entry goes ahead.
void CopyMediator::enterCopy(const FieldVOPtr& copy) {
    if (auto sweep = rt::find<SweepState>("MopupBoardMediator"); sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SWEEPING));
        return;
    }
    send(PacketConst::CITY_TO_FIELD_S, *copy);
}

std::shared_ptr<rt::DisplayObjectContainer> CopyMediator::firstMultiCell() const {
    // A row can exist without cells, when its first cell skin could not be created, so both levels
    // are tested.
    return multiRows_.empty() || multiRows_.front().cells.empty() ? nullptr : multiRows_.front().cells.front();
}

GAME_MEDIATOR(CopyMediator)

/*
 * Draws the combat power total, its grade and the open categories from ForceValuePrxoy, and turns
 * a category type into a request to open another board. A row tap does not call quickOpen itself:
 * it is sent as a notification, comes back through handleNotification and so takes the same path
 * as a request from elsewhere. Drawing is gated by needUpdata, which initBoardUI raises for the
 * first showing and updataDisplay lowers once it has drawn.
 */
#include "GameMvc/Mediator/forceValue/ForceValueBoardMediator.h"

#include <algorithm>
#include <any>
#include <array>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/comm/BoardKit.h"
#include "view/forceValue/ForceValueVListCell.h"
#include "view/layout/VList.h"

namespace {

using namespace GameConst;
using namespace EventConst;

// Types must stay unique, because quickOpen takes the first match. Type 22, for example, opens the
// equipment board on tab 3. A row with a null tabEvent opens its board without a tab, so its tab
// number is not used. Keep the array size equal to the number of rows: a spare slot would be
// zero-filled, and type 0 would then match it with a null board.
const std::array<ForceValueBoardMediator::Jump, 14> JUMPS{{
    {7, &GRENADE_CONST, nullptr, 0, false},
    {10, &ZIPPO_CONST, &ZIPPO_TABBAR_SELECTEDINDEX, 1, false},            // level-up
    {11, &HOMETOWN_CONST, &SET_HOMETOWN_TABBAR_SELECTEDINDEX, 2, true},   // intelligence
    {12, &HOMETOWN_CONST, &SET_HOMETOWN_TABBAR_SELECTEDINDEX, 1, true},   // training
    {20, &EQUIPMENT_CONST, &EQUIPMENT_TABBAR_SELECTEDINDEX, 0, false},    // compose
    {21, &EQUIPMENT_CONST, &EQUIPMENT_TABBAR_SELECTEDINDEX, 1, false},    // strengthen
    {22, &EQUIPMENT_CONST, &EQUIPMENT_TABBAR_SELECTEDINDEX, 3, false},    // chip inlay
    {41, &TECHNOLOGY_CONST, &TECHNOLOGY_TABBAR_SELECTEDINDEX, 0, false},  // energy transform
    {42, &TECHNOLOGY_CONST, &TECHNOLOGY_TABBAR_SELECTEDINDEX, 1, false},  // gene transform
    {51, &POKER_CONST, &POKER_TABBAR_SELECTEDINDEX, 0, false},            // card album
    {52, &POKER_CONST, &POKER_TABBAR_SELECTEDINDEX, 1, false},
    {61, &MOUNT_CONST, &MOUNT_TABBAR_SELECTEDINDEX, 1, false},  // upgrade
    {62, &MOUNT_CONST, &MOUNT_TABBAR_SELECTEDINDEX, 3, false},  // chips
    {63, &MOUNT_CONST, &MOUNT_TABBAR_SELECTEDINDEX, 2, false},  // transform
}};

}  // namespace

std::span<const ForceValueBoardMediator::Jump> ForceValueBoardMediator::jumpTable() { return JUMPS; }

ForceValueBoardMediator::ForceValueBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = WIDTH;
}

ForceValueBoardMediator::~ForceValueBoardMediator() {
    // The list is null when the board was never built or its skin has no "listSp".
    if (list_) list_->destroy();
}

std::vector<std::string> ForceValueBoardMediator::listNotificationInterests() const {
    return {EventConst::QUICK_OPEN_BOARD_EVENT};
}

void ForceValueBoardMediator::handleNotification(const rt::Notification& note) {
    // The body pointer is null for any other notification, so this one test checks both the name
    // and the payload.
    if (const int32_t* type = note.body(EventConst::QUICK_OPEN_BOARD_EVENT)) quickOpen(*type);
}

void ForceValueBoardMediator::quickOpen(int32_t type) {
    const auto jump = std::find_if(JUMPS.begin(), JUMPS.end(), [type](const Jump& j) { return j.type == type; });
    if (jump == JUMPS.end()) return;
    UIConstWrapper show =
        jump->tabEvent ? UIConstWrapper(jump->board, *jump->tabEvent, jump->tab) : UIConstWrapper(jump->board);
    show.autoRemove = false;
    if (jump->placed) {
        // A stage height of 0 counts as not known yet and falls back to the base height.
        const int32_t height = STAGE_HEIGHT ? int32_t(STAGE_HEIGHT) : BASE_STAGE_HEIGHT;
        // Centres a board 445 high on the stage, rounding down: a height of 800 gives 355 >> 1 =
        // 177. A stage lower than 445 gives a negative y.
        show.y = double((height - HOMETOWN_HEIGHT) >> 1);
    }
    send(EventConst::SHOW_UI, show);
}

void ForceValueBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TEXT_TITLE));
    levelMc = boardkit::child<rt::MovieClip>(board, "levelMc", NAME);
    totalText = boardkit::child<rt::TextField>(board, "totalText", NAME);
    listSp_ = boardkit::child<rt::DisplayObjectContainer>(board, "listSp", NAME);
    // The blank total and frame 1 stand until updataDisplay finds the store.
    if (totalText) totalText->setText("");
    if (levelMc) levelMc->gotoAndStop(1);
    if (listSp_) {
        list_ = std::make_shared<VList>(listSp_, VList::cellClass<ForceValueVListCell>(), ROW_GAP, false);
        if (auto* bar = list_->scrollBar()) bar->setVisible(false);  // it scrolls by dragging only
        // One listener on the container serves the rows however often the list is refilled.
        listeners_.listen(*listSp_, ForceValueTapEvent::TAP, [this](rt::Event& e) {
            if (auto* tap = e.as<ForceValueTapEvent>()) send(EventConst::QUICK_OPEN_BOARD_EVENT, tap->type);
        });
    }
    // The row is looked up at each request instead of being kept, so a refill cannot leave a stale
    // one behind.
    expose("firstCell", [this]() -> rt::Exposable* { return firstCell().get(); });
    needUpdata = true;
}

void ForceValueBoardMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    updataDisplay();
}

// The flag falls only at the end. A call that finds no view or no proxy leaves it set, so a later
// call still draws.
void ForceValueBoardMediator::updataDisplay() {
    if (!needUpdata || !hasComponent()) return;
    auto proxy = rt::find<ForceValuePrxoy>();
    if (!proxy) return;
    if (totalText) totalText->setHtmlText("<b>" + std::to_string(proxy->totalValue) + "</b>");
    // The upper bound is kept at 1 or more because std::clamp needs its low bound not above its
    // high one. With 10 frames, grade 0 shows frame 1 and grade 12 shows frame 10.
    if (levelMc) levelMc->gotoAndStop(std::clamp(proxy->totalLevel, 1, std::max(1, levelMc->totalFrames())));
    if (list_) {
        std::vector<std::any> rows;
        // Each row carries its category together with the test for whether an entry is open, so
        // the cell is handed both.
        for (auto& category : proxy->getSystemOpenForceValueList())
            rows.emplace_back(
                ForceValueRow{category, [](ForceValueVO& vo) { return ForceValuePrxoy::systemOpen(vo); }});
        list_->setDataProvider(std::move(rows));
    }
    needUpdata = false;
}

// The filter accepts every cell, so none is left out; before the list is built the result is
// empty.
std::vector<std::shared_ptr<ForceValueVListCell>> ForceValueBoardMediator::rows() const {
    if (!list_) return {};
    return list_->cellsFromTop<ForceValueVListCell>([](const ForceValueVListCell&) { return true; });
}

std::shared_ptr<ForceValueVListCell> ForceValueBoardMediator::firstCell() const {
    auto all = rows();
    return all.empty() ? nullptr : all.front();
}

GAME_MEDIATOR(ForceValueBoardMediator)

/*
 * Pages through a list of held-back items and offers to take them or to cancel. A notification
 * replaces the whole list, which resets the page bar and redraws; a page change redraws from the
 * same stored list. Only the cells of the current page exist at a time.
 */
#include "GameMvc/Mediator/Item/AccessItemMeidator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "rt/skin/SkinPart.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemView.h"
#include "view/comm/BoardKit.h"
#include "view/comm/HPageBar.h"
#include "view/layout/GridView.h"

namespace {
constexpr int CELL = 58, GAP = 4;
const char* const GENERAL_BOARD = "GeneralListInfoMediator";
}  // namespace

AccessItemMeidator::AccessItemMeidator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
}

AccessItemMeidator::~AccessItemMeidator() {
    // The bar exists only if the skin had a pageView, hence the test.
    if (pageBar_) pageBar_->destroy();
}

void AccessItemMeidator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    grid_ = rt::make<GridView>(GRID_W, GRID_H, COLUMNS, CELL, CELL, GAP, GAP, false);
    grid_->setPosition(GRID_X, GRID_Y);
    board->addChild(grid_);
    if (auto bar = parts.as<rt::DisplayObjectContainer>("pageView")) {
        pageBar_ = std::make_shared<HPageBar>(bar);
        listeners_.listen(*pageBar_, "change", [this](rt::Event&) { changeView(); });
    }
    if (auto ok = parts.child("okBtn")) {
        ButtonTool::addLabel(*ok, ClientText::get(TEXT_OK));
        // The click only asks the proxy; the dialog is not hidden here, unlike on cancel.
        listeners_.listen(*ok, rt::MouseEvent::CLICK, [](rt::Event&) {
            if (auto bag = rt::find<BackpackProxy>()) bag->sendItemFullSelected();
        });
    }
    if (auto cancel = parts.child("cancelBtn")) {
        ButtonTool::addLabel(*cancel, ClientText::get(TEXT_CANCEL));
        listeners_.listen(*cancel, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (auto bag = rt::find<BackpackProxy>()) bag->sendItemFullSuccess();
            send(EventConst::HIDE_UI, std::string(GENERAL_BOARD));
            hide();
        });
    }
}

void AccessItemMeidator::changeItems(const std::vector<ItemVoPtr>& items) {
    // Stored before the page bar is touched, because a change event from the bar redraws from this
    // list.
    items_ = items;
    // Rounds up: 17 items give (17 + 7) / 8 = 3 pages, 16 give 2 and an empty list gives 0.
    pageCount_ = int32_t((items_.size() + PAGE_SIZE - 1) / PAGE_SIZE);
    if (pageBar_) {
        // An empty list still counts as one page for the bar, so that page 1 set next stays in
        // range.
        pageBar_->setMaxPage(std::max(pageCount_, 1));
        pageBar_->setCurrentPage(1);
        pageBar_->setVisible(pageCount_ > 1);
    }
    // Called directly so that the cells are redrawn even if the bar sends no change event or is
    // missing. A second run does no harm, since changeView clears the old cells first.
    changeView();
}

void AccessItemMeidator::changeView() {
    if (!grid_) return;
    for (auto& cell : cells_) {
        grid_->removeItem(cell);
        if (cell->parent()) cell->parent()->removeChild(cell);
    }
    cells_.clear();
    const int32_t page = pageBar_ ? pageBar_->currentPage() : 1;
    const size_t from = size_t(PAGE_SIZE) * size_t(page - 1);
    // With 11 items page 2 covers entries 8 to 10: the end is cut from 16 to 11. The grid slot is
    // counted from the start of the page, so entry 8 goes into slot 0.
    const size_t to = std::min(items_.size(), size_t(PAGE_SIZE) * size_t(page));
    for (size_t i = from; i < to; ++i) {
        auto cell = rt::make<ItemView>(items_[i], true);
        grid_->addItemAt(int(i - from), cell);
        cells_.push_back(cell);
    }
}

std::vector<std::string> AccessItemMeidator::listNotificationInterests() const {
    return {EventConst::ACCESSITEM_CHANGE};
}

void AccessItemMeidator::handleNotification(const rt::Notification& note) {
    if (const auto* items = note.body(EventConst::ACCESSITEM_CHANGE)) changeItems(*items);
}

GAME_MEDIATOR(AccessItemMeidator)

/*
 * Shows the enlarged map: a holder with the background picture at the bottom and the room cells
 * above it, and turns taps on the board into walk requests. Picture and cells come from
 * NavigationMapMediator, fetched on the first showing and pushed again whenever that mediator
 * rebuilds or reloads them. Cells are shared with it, not copied, so both work on the same views
 * and room records. Setters do nothing until initBoardUI has made the holder.
 */
#include "GameMvc/Mediator/newScene/fb/FullNavigationMapMediator.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "tool/IosTool.h"

FullNavigationMapMediator::FullNavigationMapMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

void FullNavigationMapMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    holder_ = rt::make<rt::Sprite>();
    holder_->setName("holder");
    holder_->setMouseEnabled(false);
    holder_->setMouseChildren(false);
    // Index 1 places the holder just above the skin's first child; on an empty board min() gives
    // 0, as an index past the end would not be valid.
    board->addChildAt(holder_, std::min(1, board->numChildren()));
    close_ = rt::skinPart(board, "closeBtn", NAME);
    if (close_)
        listeners_.listen(*close_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // Keeps the click from going on to the board's listener, which would take it for a tap
            // on the map.
            e.stopPropagation();
            hide();
        });
    listeners_.listen(*board, rt::MouseEvent::CLICK, [this](rt::Event& e) { tapped(e); });
}

// Fetches once what the mini-map gathered before this board had a component; later changes are
// pushed by the mini-map, so another fetch is not needed.
void FullNavigationMapMediator::initAfterShow() {
    if (shownOnce_) return;
    shownOnce_ = true;
    if (auto mini = rt::find<NavigationMapMediator>()) {
        mini->setFullBg();
        setData(mini->fullCellArr());
    }
}

void FullNavigationMapMediator::unInit() {
    BaseBoardMediator::unInit();
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent())
        mini->viewComponent()->setVisible(true);
    // The room scene keeps a visibility value of its own, so it is set along with the view.
    if (auto room = rt::find<RoomMapState>("FbSceneMediator")) room->setNavigationMapDisplayObjectVisible(true);
}

void FullNavigationMapMediator::tapped(rt::Event& e) {
    auto* m = e.as<rt::MouseEvent>();
    if (!m) return;
    // The event target may be a child of the button, so its containers are checked as well.
    for (const rt::DisplayObject* t = dynamic_cast<const rt::DisplayObject*>(e.target()); t; t = t->parent())
        if (close_ && t == close_.get()) return;
    send(EventConst::CHAT_BORDER_CLICK_EVENT,
         rt::Point{m->stageX * IosTool::pointScale, m->stageY * IosTool::pointScale});
}

// Swaps the picture and keeps it at index 0, under the cells. The holder is centred by the
// picture's size: one of 587 x 228 puts it at (50, 50), and the cells move with it.
void FullNavigationMapMediator::setBg(std::shared_ptr<rt::DisplayObject> picture) {
    if (!holder_ || !picture) return;
    if (picture_ && picture_->parent() == holder_.get()) holder_->removeChild(picture_);
    picture_ = std::move(picture);
    holder_->addChildAt(picture_, 0);
    holder_->setPosition((WIDTH - picture_->width()) / 2, (HEIGHT - picture_->height()) / 2);
}

void FullNavigationMapMediator::setData(const std::vector<SmallMapCellPtr>& cells) {
    if (!holder_) return;
    // Old views are taken off before cells_ is replaced, since afterwards they could no longer be
    // reached from here. A view that has moved to another parent is left there.
    for (const auto& c : cells_)
        if (c->view && c->view->parent() == holder_.get()) holder_->removeChild(c->view);
    cells_ = cells;
    for (const auto& c : cells_)
        if (c->view) holder_->addChild(c->view);
}

SmallMapCell* FullNavigationMapMediator::cellOf(int32_t roomId) const {
    for (const auto& c : cells_)
        if (c->vo && c->vo->id == roomId) return c.get();
    return nullptr;
}

void FullNavigationMapMediator::reduced(SmallMapCell& cell) {
    if (cell.selfFlag) cell.selfFlag->setVisible(cell.vo->isIn);
    if (cell.monsterFlag) cell.monsterFlag->setVisible(!cell.vo->isClear);
    if (cell.sourceFlag) cell.sourceFlag->setVisible(cell.vo->sourceFlag > 0);
}

// Clears every record first so that at most one room is marked; an id without a cell leaves none
// marked. All cells are redrawn because the room just left changes too.
void FullNavigationMapMediator::changeRoomIsIn(int32_t roomId) {
    for (const auto& c : cells_) c->vo->isIn = false;
    if (auto* c = cellOf(roomId)) c->vo->isIn = true;
    for (const auto& c : cells_) reduced(*c);
}

void FullNavigationMapMediator::changeRoomIsClear(int32_t roomId) {
    if (auto* c = cellOf(roomId)) {
        c->vo->isClear = true;
        reduced(*c);
    }
}

void FullNavigationMapMediator::changeSource(int32_t roomId, int32_t flagState) {
    if (auto* c = cellOf(roomId)) {
        c->vo->flagState = flagState;
        reduced(*c);
    }
}

GAME_MEDIATOR(FullNavigationMapMediator)

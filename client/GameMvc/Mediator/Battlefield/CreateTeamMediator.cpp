/*
 * Runs the team board: a room list with its own scroll bar next to the details of one field, both
 * taken from TeamProxy. Wheel, finger slide and bar drag all end in scrollRows, which keeps
 * firstRow_ in range and has the rows and the bar laid out again. showField resets the paging and
 * showPage fills the item cells, while the buttons pass their taps to the proxy or turn the page.
 * initBoardUI has to build the list, bar, picture and cells before it fills them.
 */
#include "GameMvc/Mediator/Battlefield/CreateTeamMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/SlideTracker.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Battlefield/BattlefieldRoomInfoCell.h"
#include "view/Item/ItemView.h"

namespace {

void setField(const std::shared_ptr<rt::DisplayObject>& d, const std::string& html) {
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(d)) f->setHtmlText(html);
}

void showPart(const std::shared_ptr<rt::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}

}  // namespace

CreateTeamMediator::CreateTeamMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
}

// Defined here and not in the header, because destroying the unique_ptr members needs the full
// type of rt::SlideTracker, which the header only declares.
CreateTeamMediator::~CreateTeamMediator() = default;

std::shared_ptr<rt::DisplayObject> CreateTeamMediator::child(const char* name) const {
    auto* board = viewContainer();
    return board ? board->getChildByName(name) : nullptr;
}

void CreateTeamMediator::tap(const char* name, void (CreateTeamMediator::*handler)()) {
    auto* board = viewContainer();
    if (auto button = board ? rt::skinPart(board, name, NAME) : nullptr)
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this, handler](rt::Event& e) {
            e.stopPropagation();
            (this->*handler)();
        });
}

void CreateTeamMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    setHelpID(int(TEXT_HELP));
    tap("createBtn", &CreateTeamMediator::createHandle);
    tap("addBtn", &CreateTeamMediator::quickHandle);
    tap("waitBtn", &CreateTeamMediator::waitHandle);
    tap("preBtn", &CreateTeamMediator::preHandle);
    tap("nextBtn", &CreateTeamMediator::nextHandle);
    for (const char* name : {"nameLabel", "levelLabel", "numLabel"}) rt::skinPart(board, name, NAME);
    listWindow_ = rt::make<rt::Sprite>();
    listWindow_->setName("roomList");
    listWindow_->setPosition(LIST_X, LIST_Y);
    listWindow_->setScrollRect(rt::Rect{0, 0, LIST_WIDTH, ROW_HEIGHT * VISIBLE_ROWS});
    listGroup_ = rt::make<rt::Sprite>();
    listWindow_->addChild(listGroup_);
    board->addChild(listWindow_);
    listeners_.listen(*listWindow_, rt::MouseEvent::MOUSE_WHEEL, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) scrollRows(m->delta > 0 ? -1 : 1);
    });
    // A finger slid along the list moves its rows; the tap that ends such a
    // slide reaches no room.
    listeners_.listen(*listWindow_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        // A new press starts with no movement and no leftover distance. It also clears a slid_
        // that the wheel has set, so the next plain tap still reaches its room.
        slid_ = false;
        slideRest_ = 0;
    });
    listeners_.listen(
        *listWindow_, rt::MouseEvent::CLICK,
        [this](rt::Event& e) {
            // The listener is registered for the capture phase, so it sees the click before the
            // row under the finger does.
            if (slid_) e.stopPropagation();
        },
        true);
    listSlide_ = std::make_unique<rt::SlideTracker>(*listWindow_, [this](double dy) { slideList(dy); });
    scrollBar_ = rt::make<rt::Sprite>();
    scrollBar_->setName("roomScrollBar");
    scrollBar_->setPosition(BAR_X, LIST_Y);
    scrollBar_->setVisible(false);
    board->addChild(scrollBar_);
    listeners_.listen(*scrollBar_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        // Turns the stage position into the bar's own coordinates, so that y runs from 0 at the
        // top of the track.
        if (auto* m = e.as<rt::MouseEvent>()) dragBar(scrollBar_->globalToLocal({m->stageX, m->stageY}).y);
    });
    // The tracker reports movement and not a position, so each step is added to barY_, which the
    // press has set.
    barSlide_ = std::make_unique<rt::SlideTracker>(*scrollBar_, [this](double dy) { dragBar(barY_ + dy); });
    picture_ = rt::make<rt::PictureLoader>();
    picture_->setName("fieldPicture");
    picture_->setPosition(PICTURE_X, PICTURE_Y);
    board->addChild(picture_);
    for (size_t i = 0; i < ITEMS_PER_PAGE; ++i) {
        auto cell = rt::make<ItemView>(nullptr, true, 1);
        cell->setName("itemCell" + std::to_string(i));
        // The three cells stand at x 640, 702 and 764.
        cell->setPosition(ITEM_X + ITEM_STEP * double(i), ITEM_Y);
        cell->setVisible(false);
        board->addChild(cell);
        itemCells_.push_back(cell);
    }
    // The first showing fills the board from the proxy (the board counts as
    // built only once this returns, so the field is shown directly).
    if (auto proxy = rt::find<TeamProxy>()) {
        // The fill comes last because setModel draws the rows and the scroll bar, and showField
        // writes to the picture and item cells made above.
        setModel(proxy->teamData());
        showField(proxy->fieldVO);
    }
}

void CreateTeamMediator::unInit() {
    BaseBoardMediator::unInit();
    // The picture is null if the board was never built, since initBoardUI returns early without a
    // container.
    if (picture_) picture_->unload();
    if (auto proxy = rt::find<TeamProxy>()) proxy->unInit();
}

// Shows the given rows, reusing the pooled ones and hiding those left over. Before the board is
// built the call is ignored; initBoardUI fetches the rows itself.
void CreateTeamMediator::setModel(const std::vector<TeamProxy::Row>& rows) {
    if (!listGroup_) return;
    while (rows_.size() < rows.size()) {
        auto row = rt::make<BattlefieldRoomInfoCell>([](const InstanceTeamVOPtr& room) {
            auto proxy = rt::find<TeamProxy>();
            if (!proxy || !room) return;
            // Only rooms of type 2 can be joined from here; a tap on another kind leaves just a
            // trace.
            if (room->type == 2) proxy->join(room->id);
            else rt::trace("CreateTeamMediator: room", room->id, "is not a team dungeon room; not joined");
        });
        row->setName("row" + std::to_string(rows_.size()));
        listGroup_->addChild(row);
        rows_.push_back(row);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setVisible(i < rows.size());
        rows_[i]->setData(i < rows.size() ? rows[i] : TeamProxy::Row{});
    }
    // Keeps the scroll position when the list is refreshed and pulls it back only if the list has
    // become too short: at row 3 of 5, a drop to 4 rows gives 2.
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, int(rows.size()) - VISIBLE_ROWS));
    layoutRows();
    auto proxy = rt::find<TeamProxy>();
    // Tests the proxy's stored list and not the rows passed in, so an empty set of rows does not
    // by itself disable the two buttons.
    const bool any = proxy && !proxy->teamList().empty();
    for (const char* name : {"addBtn", "waitBtn"})
        if (auto button = child(name)) ButtonTool::setBtnEnadled1(*button, any);
}

int CreateTeamMediator::shownRows() const {
    int shown = 0;
    for (const auto& row : rows_) shown += row->visible() ? 1 : 0;
    return shown;
}

// Hidden pool rows are skipped. Rows before firstRow_ get a negative y and are clipped by the list
// window.
void CreateTeamMediator::layoutRows() {
    int shown = 0;
    for (const auto& row : rows_)
        if (row->visible()) row->setY(ROW_HEIGHT * (shown++ - firstRow_));
    drawScrollBar();
}

// The track as high as the rows in view, the thumb as long as their share.
void CreateTeamMediator::drawScrollBar() {
    if (!scrollBar_) return;
    const int shown = shownRows();
    auto& g = scrollBar_->graphics();
    g.clear();
    scrollBar_->setVisible(shown > VISIBLE_ROWS);
    // Equal counts must leave here as well, because the thumb position divides by shown -
    // VISIBLE_ROWS.
    if (shown <= VISIBLE_ROWS) return;
    const double track = ROW_HEIGHT * VISIBLE_ROWS, thumb = track * VISIBLE_ROWS / shown;
    g.beginFill(0x303840, 0.8);
    g.drawRect(0, 0, BAR_WIDTH, track);
    g.endFill();
    g.beginFill(0xc0c8d0, 0.9);
    // With five rows the track is 220 and the thumb 220 * 2 / 5 = 88, so at firstRow_ 1 the thumb
    // starts at (220 - 88) * 1 / 3 = 44.
    g.drawRect(0, (track - thumb) * firstRow_ / (shown - VISIBLE_ROWS), BAR_WIDTH, thumb);
    g.endFill();
}

void CreateTeamMediator::scrollRows(int delta) {
    const int before = firstRow_;
    firstRow_ = std::clamp(firstRow_ + delta, 0, std::max(0, shownRows() - VISIBLE_ROWS));
    // Only a real move counts as a slide. A push against the end of the list changes nothing, so
    // the click that follows it still reaches the room.
    if (firstRow_ != before) slid_ = true;
    layoutRows();
}

// A row for every half row the finger has moved; up shows later rows.
void CreateTeamMediator::slideList(double dy) {
    // The distance is collected across calls, so many small movements add up to a row. With a step
    // of 55, a move of -130 scrolls two rows on and leaves -20 for the next call.
    slideRest_ += dy;
    const double step = ROW_HEIGHT / 2;
    while (slideRest_ <= -step) {
        slideRest_ += step;
        scrollRows(1);
    }
    while (slideRest_ >= step) {
        slideRest_ -= step;
        scrollRows(-1);
    }
}

// The finger at y on the bar: the thumb's middle goes under it.
void CreateTeamMediator::dragBar(double y) {
    const int shown = shownRows();
    const double track = ROW_HEIGHT * VISIBLE_ROWS;
    // Stored before the early return, as later drag steps are added to it.
    barY_ = std::clamp(y, 0.0, track);
    if (shown <= VISIBLE_ROWS) return;
    const double thumb = track * VISIBLE_ROWS / shown;
    // The share is how far the thumb's top can travel, from 0 to 1. With five rows and y at 110 it
    // is (110 - 44) / 132 = 0.5, and 0.5 * 3 = 1.5 rounds to row 2.
    const double share = std::clamp((barY_ - thumb / 2) / (track - thumb), 0.0, 1.0);
    // scrollRows takes a change and not a target, so the current row is subtracted.
    scrollRows(int(std::lround(share * (shown - VISIBLE_ROWS))) - firstRow_);
}

// Ignored while the board is not built; initBoardUI then reads the field from the proxy and calls
// showField directly.
void CreateTeamMediator::setData(const FieldVOPtr& field) {
    if (hasComponent()) showField(field);
}

void CreateTeamMediator::showField(const FieldVOPtr& field) {
    field_ = field;
    // Name and level are escaped because they are placed inside HTML markup. A null field clears
    // both texts.
    setField(child("nameLabel"), field ? "<b>" + StringTool::escapeHtml(field->name) + "</b>" : std::string());
    setField(child("levelLabel"), field ? "<b>Lv." + StringTool::escapeHtml(field->lv) + "</b>" : std::string());
    setField(child("numLabel"), ClientText::get(TEXT_SIZE) + ":" +
                                    StringTool::getColorStr(std::to_string(InstanceTeamVO::MAX_NUM), SIZE_COLOUR));
    if (picture_) {
        if (field) picture_->load(GameConst::IMAGE_URL + "fbpic/" + std::to_string(field->picID) + ".j");
        else picture_->unload();
    }
    const size_t items = field ? field->item.size() : 0;
    page_ = 1;
    // Rounds up: 7 items give (7 + 2) / 3 = 3 pages, and no items give 0.
    pageCount_ = int((items + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE);
    if (items > 0) {
        showPage(1);
        return;
    }
    // showPage returns at once when there are no pages, so the cells and page buttons are cleared
    // here.
    for (const auto& cell : itemCells_) cell->setVisible(false);
    for (const char* name : {"preBtn", "nextBtn"}) {
        auto button = child(name);
        showPart(button, false);
        if (button) ButtonTool::setBtnEnadled1(*button, false);
    }
}

void CreateTeamMediator::showPage(int p) {
    if (!field_ || pageCount_ <= 0) return;
    // Pages count from 1. The clamp lets preHandle and nextHandle step past either end without a
    // check of their own.
    p = std::clamp(p, 1, pageCount_);
    page_ = p;
    // All cells are hidden first, so a short last page keeps no item from the page before. Of 7
    // items, page 2 puts items 3 to 5 in cells 0 to 2, and page 3 puts item 6 in cell 0.
    for (const auto& cell : itemCells_) cell->setVisible(false);
    const auto& items = field_->item;
    const size_t from = ITEMS_PER_PAGE * size_t(p - 1);
    for (size_t i = from; i < items.size() && i < from + ITEMS_PER_PAGE; ++i)
        if (i % ITEMS_PER_PAGE < itemCells_.size()) itemCells_[i % ITEMS_PER_PAGE]->changeData(items[i]);
    for (const char* name : {"preBtn", "nextBtn"})
        if (auto button = child(name)) ButtonTool::setBtnEnadled1(*button, true);
    showPart(child("preBtn"), p != 1);
    showPart(child("nextBtn"), p != pageCount_);
}

void CreateTeamMediator::createHandle() {
    if (auto proxy = rt::find<TeamProxy>()) proxy->create();
}

void CreateTeamMediator::quickHandle() {
    if (auto proxy = rt::find<TeamProxy>()) proxy->quick();
}

void CreateTeamMediator::waitHandle() {
    auto proxy = rt::find<TeamProxy>();
    if (!proxy) return;
    proxy->setShowWait();
    // The rows are read again after the proxy has switched its filter, since the list on the board
    // does not follow by itself.
    setModel(proxy->teamData());
}

void CreateTeamMediator::preHandle() { showPage(page_ - 1); }
void CreateTeamMediator::nextHandle() { showPage(page_ + 1); }

GAME_MEDIATOR(CreateTeamMediator)

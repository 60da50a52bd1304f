#include "GameMvc/Mediator/Battlefield/CreateTeamMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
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
    picture_ = rt::make<rt::PictureLoader>();
    picture_->setName("fieldPicture");
    picture_->setPosition(PICTURE_X, PICTURE_Y);
    board->addChild(picture_);
    for (size_t i = 0; i < ITEMS_PER_PAGE; ++i) {
        auto cell = rt::make<ItemView>(nullptr, true, 1);
        cell->setName("itemCell" + std::to_string(i));
        cell->setPosition(ITEM_X + ITEM_STEP * double(i), ITEM_Y);
        cell->setVisible(false);
        board->addChild(cell);
        itemCells_.push_back(cell);
    }
    if (auto proxy = rt::find<TeamProxy>()) {
        setModel(proxy->teamData());
        setData(proxy->fieldVO);
    }
}

void CreateTeamMediator::unInit() {
    BaseBoardMediator::unInit();
    if (picture_) picture_->unload();
    if (auto proxy = rt::find<TeamProxy>()) proxy->unInit();
}

void CreateTeamMediator::setModel(const std::vector<TeamProxy::Row>& rows) {
    if (!listGroup_) return;
    while (rows_.size() < rows.size()) {
        auto row = rt::make<BattlefieldRoomInfoCell>([](const InstanceTeamVOPtr& room) {
            auto proxy = rt::find<TeamProxy>();
            if (!proxy || !room) return;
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
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, int(rows.size()) - VISIBLE_ROWS));
    layoutRows();
    auto proxy = rt::find<TeamProxy>();
    const bool any = proxy && !proxy->teamList().empty();
    for (const char* name : {"addBtn", "waitBtn"})
        if (auto button = child(name)) ButtonTool::setBtnEnadled1(*button, any);
}

void CreateTeamMediator::layoutRows() {
    int shown = 0;
    for (const auto& row : rows_)
        if (row->visible()) row->setY(ROW_HEIGHT * (shown++ - firstRow_));
}

void CreateTeamMediator::scrollRows(int delta) {
    int shown = 0;
    for (const auto& row : rows_) shown += row->visible() ? 1 : 0;
    firstRow_ = std::clamp(firstRow_ + delta, 0, std::max(0, shown - VISIBLE_ROWS));
    layoutRows();
}

void CreateTeamMediator::setData(const FieldVOPtr& field) {
    if (!hasComponent()) return;
    field_ = field;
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
    pageCount_ = int((items + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE);
    if (items > 0) {
        showPage(1);
        return;
    }
    for (const auto& cell : itemCells_) cell->setVisible(false);
    for (const char* name : {"preBtn", "nextBtn"}) {
        auto button = child(name);
        showPart(button, false);
        if (button) ButtonTool::setBtnEnadled1(*button, false);
    }
}

void CreateTeamMediator::showPage(int p) {
    if (!field_ || pageCount_ <= 0) return;
    p = std::clamp(p, 1, pageCount_);
    page_ = p;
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
    setModel(proxy->teamData());
}

void CreateTeamMediator::preHandle() { showPage(page_ - 1); }
void CreateTeamMediator::nextHandle() { showPage(page_ + 1); }

GAME_MEDIATOR(CreateTeamMediator)

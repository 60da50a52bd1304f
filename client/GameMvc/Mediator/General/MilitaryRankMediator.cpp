/*
 * Fills the rank ladder and brings the player's current rank into view. The board setup must run
 * first, since it creates the list, and every later step that needs the list returns early while
 * it is null. Each showing fetches the ranks and the current index from the proxy, then writes the
 * exploit line, replaces the rows and scrolls. The cell lookups read the list as it stands at the
 * time of the call, so their results change with scrolling.
 */
#include "GameMvc/Mediator/General/MilitaryRankMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/layout/VList.h"
#include "view/militaryRank/MilitaryRankCell.h"

MilitaryRankMediator::MilitaryRankMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = WIDTH;
}

MilitaryRankMediator::~MilitaryRankMediator() = default;

void MilitaryRankMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    setHelpID(int(TEXT_HELP));
    auto tab = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(board, "tabView0", NAME));
    if (tab) {
        exploitLabel = rt::skinPart(tab.get(), "exploitLabel", NAME);
        descLabel = rt::skinPart(tab.get(), "descLabel", NAME);
        downBg = rt::skinPart(tab.get(), "downBg", NAME);
    }
    // The cast gives null both for a missing part and for a part that is not a text field, so a
    // skin without the link still gets its list below.
    if (auto* link = dynamic_cast<rt::TextField*>(descLabel.get())) {
        link->setHtmlText("<a href='event:hometown'><u><b>" + ClientText::get(TEXT_LINK) + "</b></u></a>");
        listeners_.listen(*link, rt::TextEvent::LINK, [this](rt::Event&) { linkHandle(); });
    }
    // The list's box: a viewport of three rows and a scroll position.
    listBox_ = VList::makeSkin("rankList", LIST_WIDTH, ROW_HEIGHT * VISIBLE_ROWS, ROW_HEIGHT);
    listBox_->setPosition(LIST_X, LIST_Y);
    board->addChild(listBox_);
    list_ = std::make_shared<VList>(listBox_, VList::cellClass<MilitaryRankCell>(), 0, true, ROW_HEIGHT);
    // The bottom bar, the exploit line and the link (tabView0) stay over the list.
    if (tab) board->setChildIndex(tab.get(), board->numChildren() - 1);
    // Exposed as a function because the cells change while scrolling; a pointer taken here would
    // go stale.
    expose("firstCell", [this]() -> rt::Exposable* { return firstCell().get(); });
    expose("viewComp", [this]() -> rt::Exposable* { return viewComp(); });
}

void MilitaryRankMediator::initAfterShow() {
    auto ranks = rt::find<MilitaryRankProxy>();
    if (!ranks) return;
    setModel(ranks->militaryRanks(), ranks->currentIndex());
}

void MilitaryRankMediator::showExploit() {
    if (auto* label = dynamic_cast<rt::TextField*>(exploitLabel.get()))
        label->setHtmlText(ClientText::get(TEXT_EXPLOIT) + std::to_string(MilitaryRankProxy::playerExploit()));
}

void MilitaryRankMediator::setModel1(std::vector<MilitaryRankVOPtr> model) {
    if (!list_) return;
    showExploit();
    std::vector<std::any> rows;
    rows.reserve(model.size());
    // The rows hold MilitaryRankVOPtr itself inside std::any. firstCell casts back to exactly that
    // type, so the two must change together.
    for (auto& rank : model) rows.emplace_back(std::move(rank));
    list_->setDataProvider(std::move(rows));
}

void MilitaryRankMediator::setModel(std::vector<MilitaryRankVOPtr> model, uint32_t index) {
    if (!list_) return;
    setModel1(std::move(model));
    // The index is made signed before the subtraction: 5 gives row 3, so rows 3, 4 and 5 are in
    // view, while 1 gives -1, which is raised to 0 instead of wrapping around.
    const int row = std::max(int(index) - 2, 0);
    // Drops a scroll still waiting from an earlier call, which would otherwise pull the list back
    // to an outdated row.
    scrollTimer_.stop();
    const auto* view = viewComponent().get();
    if (view && view->stage()) {
        scrollTo(row);
        return;
    }
    scrollTimer_.after(SCROLL_DELAY_MS, [this, row] { scrollTo(row); });
}

void MilitaryRankMediator::scrollTo(int row) {
    if (!list_ || !list_->scrollBar()) return;
    // A row close to the end is held to the bar's maximum, so the last ranks may stand lower than
    // third in view.
    list_->scrollBar()->setCurrentScroll(std::clamp(row, 0, list_->scrollBar()->maxScroll()));
}

std::vector<std::shared_ptr<MilitaryRankCell>> MilitaryRankMediator::cells() const {
    if (!list_) return {};
    return list_->cellsFromTop<MilitaryRankCell>([](const MilitaryRankCell& cell) { return cell.rank() != nullptr; });
}

std::shared_ptr<MilitaryRankCell> MilitaryRankMediator::firstCell() const {
    if (!list_ || list_->dataProvider().empty()) return nullptr;
    const auto* last = std::any_cast<MilitaryRankVOPtr>(&list_->dataProvider().back());
    if (!last) return nullptr;
    // Matches by pointer: the cell must show the very object held in the last row, not an equal
    // copy.
    for (const auto& cell : cells())
        if (cell->rank() == *last) return cell;
    return nullptr;
}

void MilitaryRankMediator::linkHandle() {
    const auto* view = viewComponent().get();
    // Without a stage the height counts as 480, which places the board at (480 - 445) / 2 = 17;
    // the division is done in integers before the result becomes a double.
    const int height = view && view->stage() ? view->stage()->stageHeight() : 480;
    UIConstWrapper hometown(&GameConst::HOMETOWN_CONST, EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX, 0);
    hometown.y = double((height - HOMETOWN_HEIGHT) / 2);
    hometown.autoRemove = false;
    send(EventConst::SHOW_UI, hometown);
}

GAME_MEDIATOR(MilitaryRankMediator)

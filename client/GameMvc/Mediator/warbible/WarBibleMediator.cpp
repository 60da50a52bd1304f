/*
 * Pairs the skin's tabs with their views, hands the pairs to a TabView and turns its CHANGE event
 * into a setViewComponent call on the mediator listed for the selected index. A new showing takes
 * the same path once the proxy has refreshed the open states.
 */
#include "GameMvc/Mediator/warbible/WarBibleMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/warbible/WarBibleProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "tool/ClientTextSeam.h"
#include "view/Tab/TabView.h"

WarBibleMediator::WarBibleMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

// Defined here because tabs_ owns a TabView, which the header only declares and whose full type is
// needed to delete it.
WarBibleMediator::~WarBibleMediator() = default;

int WarBibleMediator::selectedTab() const { return tabs_ ? tabs_->selectedIndex() : -1; }

void WarBibleMediator::selectTab(int tab) {
    if (tabs_) tabs_->setSelectedIndex(tab);
}

void WarBibleMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    std::vector<TabViewRecord> records;
    for (std::size_t i = 0; i < TABS; ++i) {
        const std::string n = std::to_string(i + 1);
        auto tab = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(board, "tab" + n, NAME));
        views_[i] = rt::skinPart(board, "view" + n, NAME);
        if (tab && views_[i]) records.push_back({tab, views_[i]});
    }
    // Filled before the records are set, because a CHANGE raised from then on makes a tab mediator
    // read the proxy's rows.
    if (auto proxy = rt::find<WarBibleProxy>()) proxy->fill();
    tabs_ = std::make_unique<TabView>();
    // The switcher marks the tab and shows its view; its mediator then
    // builds or refreshes the rows.
    listeners_.listen(*tabs_, rt::Event::CHANGE, [this](rt::Event&) { showSelected(); });
    tabs_->setDataProvider(records);
}

void WarBibleMediator::initAfterShow() {
    if (auto proxy = rt::find<WarBibleProxy>()) proxy->refreshOpenStates();
    showSelected();
}

void WarBibleMediator::showSelected() {
    const int index = selectedTab();
    if (index < 0 || std::size_t(index) >= TABS) return;
    if (auto tab = rt::find<rt::Mediator>(TAB_MEDIATORS[std::size_t(index)]))
        tab->setViewComponent(views_[std::size_t(index)]);
}

GAME_MEDIATOR(WarBibleMediator)

/*
 * Runs the tabbed board of the workshop: the tab bar reports a choice, tabBarSelectHandler unpacks
 * it, and changeTab binds the page to its mediator and brings the shared selection panel in line.
 * Page mediators are looked up at each use and cast to IEquipment or EquipmentTabHooks, so an
 * absent one is skipped. The static calls at the end have no board instance at hand and find their
 * targets through rt::find and tabMediator. Both pages_ and the panel's view must be set before
 * the tab bar starts, because its first report already uses them.
 */
#include "GameMvc/Mediator/equipment/EquipmentMediator.h"

#include <any>

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentSharePanelMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentTabHooks.h"
#include "GameMvc/Proxy/equipment/IEquipment.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "tool/ClientTextSeam.h"
#include "view/Tab/TabBar.h"

EquipmentMediator::EquipmentMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

EquipmentMediator::~EquipmentMediator() = default;

using namespace EquipmentWorkshop;

namespace {

// Null when the tab has no mediator or when its mediator does not implement EquipmentTabHooks, so
// callers test the result before use.
EquipmentTabHooks* hooks(int tab) { return dynamic_cast<EquipmentTabHooks*>(tabMediator(tab).get()); }

void stopStrengthRepeat() {
    if (auto* strength = hooks(STRENGTH_TAB)) strength->stopAuto();
}

}  // namespace

std::shared_ptr<EquipmentSharePanelMediator> EquipmentMediator::panel() const {
    return rt::find<EquipmentSharePanelMediator>();
}

// A missing bar or a negative selection counts as tab 0, so the result can be passed on as a tab
// number without a further test.
int EquipmentMediator::currentTab() const {
    const int selected = menuTabBar ? menuTabBar->selectItem() : -1;
    return selected < 0 ? 0 : selected;
}

std::vector<std::string> EquipmentMediator::listNotificationInterests() const {
    return {EventConst::EQUIPMENT_PANEL_SELECTED, EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX};
}

void EquipmentMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::EQUIPMENT_PANEL_SELECTED)) {
        panelSelected();
    } else if (const int32_t* tab = note.body(EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX)) {
        if (menuTabBar) menuTabBar->selectItemByIndex(*tab);
    }
}

// The selection is not passed along here; the page is only told that it changed.
// EquipmentResolveMediator, for one, then reads selectedVO from the proxy itself.
void EquipmentMediator::panelSelected() {
    const int tab = currentTab();
    if (tab == CHIP_TAB) return;
    if (auto* page = dynamic_cast<IEquipment*>(tabMediator(tab).get())) page->handleSelected();
}

void EquipmentMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    if (auto p = panel()) p->setViewComponent(rt::skinPart(board, "sharePanel", NAME));
    else rt::trace(NAME, ": no selection panel is registered");
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<rt::DisplayObject>> views;
    // Index 0 takes "view1" and text 3010, index 3 takes "view4" and text 3013. pages_ keeps the
    // same order, because changeTab indexes it by tab number.
    for (std::size_t i = 0; i < TABS; ++i) {
        pages_[i] = rt::skinPart(board, "view" + std::to_string(i + 1), NAME);
        titles.push_back(ClientText::get(TAB_TITLE + uint32_t(i)));
        views.push_back(pages_[i]);
    }
    // The bar reports tab 0 at once, so the compose page binds before the
    // board first shows.
    tabIsInitDispatchEvent = true;
    // Stays last: the report of tab 0 leads into changeTab, which hands out pages_[0] and drives
    // the panel bound above.
    menuTabBarInit(titles, views);
}

void EquipmentMediator::initBeforeShow() {
    if (!menuTabBar) return;
    auto guide = rt::find<TaskGuideProxy>();
    // Without a guide proxy every existing tab button is hidden, since nothing can then say what
    // is open.
    for (std::size_t i = 0; i < TABS; ++i)
        if (auto tab = menuTabBar->getBar(int(i))) tab->setVisible(guide && guide->hasOpen(OPEN_INDEXES[i]));
}

void EquipmentMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (auto p = panel()) {
        p->update();
        if (currentTab() == RESOLVE_TAB) {
            p->setTabIndex(RESOLVE_TAB);
            p->refreshInfo();
        }
    }
    if (menuTabBar) menuTabBar->layout();
}

void EquipmentMediator::unInit() {
    BaseBoardMediator::unInit();
    stopStrengthRepeat();
}

// The pointer form of any_cast gives null instead of throwing, so an event of another class or
// with a payload other than int is ignored.
void EquipmentMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    if (index) changeTab(*index);
}

// The range test comes first because the tab indexes pages_, missingNoted_ and TAB_MEDIATORS. The
// help id is an offset from 3041: tab 2 gives 3043.
void EquipmentMediator::changeTab(int tab) {
    if (tab < 0 || std::size_t(tab) >= TABS) return;
    setHelpID(int(HELP) + tab);
    if (auto page = tabMediator(tab)) {
        // Runs at every choice of the tab, so a page mediator has to accept the same page
        // repeatedly; EquipmentResolveMediator returns early once it holds one.
        page->setViewComponent(pages_[std::size_t(tab)]);
    } else if (!missingNoted_[std::size_t(tab)]) {
        missingNoted_[std::size_t(tab)] = true;
        rt::trace(NAME, ": tab", tab, "has no page mediator", TAB_MEDIATORS[std::size_t(tab)],
                  "; its page stays empty");
    }
    auto p = panel();
    if (tab != CHIP_TAB) {
        // Runs on each choice of another tab, not just when leaving the chip tab; the pageBuilt
        // test keeps reset away from a chip page that was never opened.
        if (pageBuilt(CHIP_TAB))
            if (auto* chip = hooks(CHIP_TAB)) chip->reset();
        if (p) p->setVisible(true);
    } else {
        if (p) p->setVisible(false);
        if (auto* chip = hooks(CHIP_TAB)) chip->update();
    }
    if (p) {
        // The panel gets the tab number even while hidden on the chip tab, as the calls below
        // compare it through panelTab.
        p->setTabIndex(tab);
        p->refreshInfo();
    }
    if (tab != STRENGTH_TAB) stopStrengthRepeat();
}

namespace {

// Null as well when the page was never built, so a pushed value does not reach a tab the player
// has not opened yet.
IEquipment* builtTab(int tab) { return pageBuilt(tab) ? dynamic_cast<IEquipment*>(tabMediator(tab).get()) : nullptr; }

int panelTab() {
    auto p = rt::find<EquipmentSharePanelMediator>();
    // -1 equals no tab number, so without a panel the comparisons in goldChanged and vipChanged
    // fail and both return.
    return p ? p->tabIndex() : -1;
}

}  // namespace

void EquipmentMediator::goldChanged() {
    auto board = rt::find<EquipmentMediator>();
    if (!board || !board->isStage() || panelTab() != COMPOSE_TAB) return;
    if (auto* compose = builtTab(COMPOSE_TAB)) compose->handleSelected();
}

void EquipmentMediator::vipChanged() {
    const int tab = panelTab();
    if (tab != COMPOSE_TAB && tab != STRENGTH_TAB) return;
    if (auto* page = builtTab(tab)) page->updateView();
}

void EquipmentMediator::armyVotesChanged() {
    if (auto* strength = builtTab(STRENGTH_TAB)) strength->handleSelected();
}

void EquipmentMediator::formationChanged() {
    auto board = rt::find<EquipmentMediator>();
    auto p = rt::find<EquipmentSharePanelMediator>();
    if (!board || !board->hasComponent() || !board->isStage() || !p) return;
    p->update();
    if (p->tabIndex() == RESOLVE_TAB) p->setTabIndex(RESOLVE_TAB);
}

GAME_MEDIATOR(EquipmentMediator)

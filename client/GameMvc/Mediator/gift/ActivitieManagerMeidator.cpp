/*
 * Builds the three pages behind one tab bar and decides which tabs show and which is selected. The
 * tab index, PAGES and mediators_ share one order, so an index found on the bar also finds its
 * page. initBoardUI must finish first: built_ then tells the later methods that menuTabBar exists.
 * From there a showing runs through changeTabVisible, and notifications run through showReceivable
 * or selectTab.
 */
#include "GameMvc/Mediator/gift/ActivitieManagerMeidator.h"

#include "GameLogic/Event/WelfareBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/gift/ActivitieMediator.h"
#include "GameMvc/Mediator/gift/LoginGiftMediator.h"
#include "GameMvc/Mediator/gift/RechargeGiftMediator.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/display/MovieClip.h"
#include "tool/ButtonEffectTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"

ActivitieManagerMeidator::ActivitieManagerMeidator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponenetManagerMediator(std::move(name), std::move(view)) {}

void ActivitieManagerMeidator::initBoardUI() {
    if (!viewContainer()) return;
    setTitle(ClientText::get(TITLE));
    setChildNames(std::vector<std::string>(PAGES.begin(), PAGES.end()));
    initAutoShow = false;
    // The order must match PAGES and the tab constants, since pageAt looks pages up by tab index.
    setMediatorNames({page<ActivitieMediator>(ActivitieMediator::NAME),
                      page<LoginGiftMediator>(LoginGiftMediator::NAME),
                      page<RechargeGiftMediator>(RechargeGiftMediator::NAME)});
    tabIsInitDispatchEvent = false;
    setTabStr(StringTool::split(ClientText::get(TAB_TITLES), ","));
    // Without a tab bar built_ stays false, which is what lets the methods below use menuTabBar
    // without testing it.
    if (!menuTabBar) return;
    // With -1 no tab counts as selected, so the first selectTab goes through the bar even for tab
    // 0.
    menuTabBar->setSelectItem(-1);
    built_ = true;
    // The tabs that exist in this run, decided once.
    auto gifts = rt::find<GiftProxy>();
    // A missing gift store counts as having no activities, which hides tab 0.
    const bool activities = gifts && gifts->allActivieHasGrain();
    const bool shown[3] = {TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITIEMANAGER_TAB1) && activities,
                           TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITIEMANAGER_TAB2),
                           TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITIEMANAGER_TAB3)};
    // Bounded by both the bar and the array, so a title text with fewer than three parts does no
    // harm.
    for (int i = 0; i < menuTabBar->tabCount() && i < 3; ++i)
        if (auto tab = menuTabBar->getBar(i)) tab->setVisible(shown[i]);
    // Sent after built_ and the visibility are set, so a handler that calls back into this window
    // finds it ready.
    send(EventConst::ACTIVITIE_MEDIATOR_CHANGE_TAB1_VISIBLE);
}

void ActivitieManagerMeidator::initAfterShow() {
    ComponenetManagerMediator::initAfterShow();
    if (!built_) return;
    menuTabBar->layout();
    changeTabVisible();
}

bool ActivitieManagerMeidator::tabVisible(int index) const {
    auto tab = menuTabBar ? menuTabBar->getBar(index) : nullptr;
    return tab && tab->visible();
}

int ActivitieManagerMeidator::selectedTab() const { return menuTabBar ? menuTabBar->selectItem() : -1; }

ActivitieComponentBaseMediator* ActivitieManagerMeidator::pageAt(int index) const {
    // The negative test comes before the cast, because -1 as size_t would become a huge index.
    if (index < 0 || size_t(index) >= mediators_.size()) return nullptr;
    return dynamic_cast<ActivitieComponentBaseMediator*>(mediators_[size_t(index)].get());
}

void ActivitieManagerMeidator::changeTabVisible() {
    if (!built_) return;
    auto gifts = rt::find<GiftProxy>();
    if (gifts) {
        auto hideIf = [&](int index, bool hide) {
            // A false `hide` leaves the tab as it was instead of showing it, so a tab closed by
            // its feature row stays hidden.
            if (auto tab = menuTabBar->getBar(index); tab && hide) tab->setVisible(false);
        };
        hideIf(ACTIVITIE, !gifts->allActivieHasGrain());
        hideIf(RECHARGE, gifts->allRechargeGiftHasGain());
        hideIf(LOGIN, !gifts->hasTargetAwardCanGain());
    }
    const int first = menuTabBar->getFirstVisibleIndex();
    if (first < 0) {
        close();
        return;
    }
    // The first visible tab is taken whatever was selected before: with tab 0 hidden and tab 2
    // selected, tab 1 is chosen if it is visible.
    selectTab(first);
    menuTabBar->layout();
}

void ActivitieManagerMeidator::showReceivable() {
    if (!built_) return;
    for (int i = 0; i < int(PAGES.size()); ++i) {
        if (!tabVisible(i)) continue;
        auto* page = pageAt(i);
        // The walk ends at the first page with something to claim; pages after it are not asked in
        // this call.
        if (page && page->checkReceive()) {
            selectTab(i);
            return;
        }
    }
    // With nothing to claim, a tab that was selected earlier keeps its place.
    if (!everSelected_)
        if (const int first = menuTabBar->getFirstVisibleIndex(); first >= 0) selectTab(first);
}

void ActivitieManagerMeidator::selectTab(int32_t index) {
    if (!menuTabBar || !pageAt(index)) return;
    if (menuTabBar->selectItem() == index) {
        // A marked tab does not prove that its page is the current one, so the page is compared
        // and shown directly when it differs.
        if (currentMediator_ != mediators_[size_t(index)]) showMediator(index);
        return;
    }
    menuTabBar->selectItemByIndex(index);
}

void ActivitieManagerMeidator::showMediator(int index) {
    ComponenetManagerMediator::showMediator(index);
    // Set on each way a page gets shown through this override, and not reset by this class, so the
    // fallback in showReceivable serves only until the first page.
    everSelected_ = true;
}

std::vector<std::string> ActivitieManagerMeidator::listNotificationInterests() const {
    return {std::string(EventConst::ACTIVITIE_MEDIATOR_SHOW), std::string(EventConst::ACTIVITIE_MEDIATOR_TAB_EFFECT),
            std::string(EventConst::ACTIVITIE_TABBAR_SELECTEDINDEX)};
}

void ActivitieManagerMeidator::handleNotification(const rt::Notification& note) {
    // The branches below use menuTabBar untested, so nothing may pass before the build.
    if (!built_) return;
    if (note.is(EventConst::ACTIVITIE_MEDIATOR_SHOW)) {
        showReceivable();
    } else if (const auto* effect = note.body(EventConst::ACTIVITIE_MEDIATOR_TAB_EFFECT)) {
        auto tab = menuTabBar->getBar(effect->tab);
        if (!tab) return;
        if (effect->flag) ButtonEffectTool::register_(tab, 1);
        else ButtonEffectTool::unregister(tab);
    } else if (const auto* index = note.body(EventConst::ACTIVITIE_TABBAR_SELECTEDINDEX)) {
        selectTab(*index);
    }
}

GAME_MEDIATOR(ActivitieManagerMeidator)

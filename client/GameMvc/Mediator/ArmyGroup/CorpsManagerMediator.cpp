/*
 * Builds the tabbed corps board and keeps its tabs in step with the player's corps record.
 * initBoardUI hands page names, classes and titles to the base class, then tabRule shows or hides
 * tabs by the record in CorpsInfoProxy. Later corps notifications run tabRule again or pick a tab
 * through selectTab, which refuses tabs without a page.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsActivitieViewMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsListMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsRecruitMeidator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"

CorpsManagerMediator::CorpsManagerMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponenetManagerMediator(std::move(name), std::move(view)) {}

void CorpsManagerMediator::initBoardUI() {
    if (!viewContainer()) return;
    setTitle(ClientText::get(TITLE));
    helpIds.assign(HELP.begin(), HELP.end());
    setChildNames(std::vector<std::string>(PAGES.begin(), PAGES.end()));
    initAutoShow = false;
    // A page's place in this list is its tab index, so the empty first entry keeps the others at 1
    // to 3, in line with PAGES and HELP.
    setMediatorNames({PageClass{}, page<CorpsActivitieViewMediator>(CorpsActivitieViewMediator::NAME),
                      page<CorpsRecruitMeidator>(CorpsRecruitMeidator::NAME),
                      page<CorpsListMediator>(CorpsListMediator::NAME)});
    tabIsInitDispatchEvent = false;
    setTabStr(StringTool::split(ClientText::get(TAB_TITLES), ","));
    // tabRule comes last because it needs both the bar and the pages; until built_ is set,
    // notifications are dropped.
    built_ = true;
    tabRule();
}

int CorpsManagerMediator::selectedTab() const { return menuTabBar ? menuTabBar->selectItem() : -1; }

void CorpsManagerMediator::tabRule() {
    if (!menuTabBar) return;
    auto info = rt::find<CorpsInfoProxy>();
    const auto& record = info ? info->vo : nullptr;
    const bool recruits = record && record->position() != corps::MEMBER;
    for (int i = 0; i < menuTabBar->tabCount(); ++i) {
        const bool hasPage = size_t(i) < mediators_.size() && mediators_[size_t(i)];
        const bool shown = hasPage && (i == LIST || (i == RECRUITS && recruits));
        if (auto tab = menuTabBar->getBar(i)) tab->setVisible(shown);
    }
    const int selected = selectedTab();
    // Only the applications tab may keep its selection: a deputy on tab 2 stays there, but once
    // the rank is MEMBER, recruits is false and tab 3 is chosen.
    if (selected != RECRUITS || !recruits) selectTab(LIST);
    menuTabBar->layout();
}

void CorpsManagerMediator::selectTab(int32_t index) {
    if (!menuTabBar || index < 0 || size_t(index) >= mediators_.size() || !mediators_[size_t(index)]) return;
    if (menuTabBar->selectItem() == index) {
        // The bar already stands on this tab, so only a page that is not the current one needs
        // showing.
        if (currentMediator_ != mediators_[size_t(index)]) showMediator(index);
        return;
    }
    menuTabBar->selectItemByIndex(index);
}

std::vector<std::string> CorpsManagerMediator::listNotificationInterests() const {
    return {std::string(EventConst::ARMYGROUP_CHANGEINFO), std::string(EventConst::ARMYGROUP_POSITION_CHANGE),
            std::string(EventConst::CORPS_TAB_CHANGE)};
}

void CorpsManagerMediator::handleNotification(const rt::Notification& note) {
    if (!built_) return;
    if (const auto* index = note.body(EventConst::CORPS_TAB_CHANGE)) selectTab(*index);
    else if (note.is(EventConst::ARMYGROUP_CHANGEINFO) || note.is(EventConst::ARMYGROUP_POSITION_CHANGE)) tabRule();
}

GAME_MEDIATOR(CorpsManagerMediator)

#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsActivitieViewMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsInfoMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsListMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsMemberInfoMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsRecruitMeidator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"

CorpsManagerMediator::CorpsManagerMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponenetManagerMediator(std::move(name), std::move(view)) {}

void CorpsManagerMediator::initBoardUI() {
    auto* skin = viewContainer();
    if (!skin) return;
    setTitle(ClientText::get(TITLE));
    helpIds.assign(HELP.begin(), HELP.end());
    setChildNames(std::vector<std::string>(PAGES.begin(), PAGES.end()));
    initAutoShow = false;
    setMediatorNames({page<CorpsMemberInfoMediator>(CorpsMemberInfoMediator::NAME),
                      page<CorpsActivitieViewMediator>(CorpsActivitieViewMediator::NAME),
                      page<CorpsRecruitMeidator>(CorpsRecruitMeidator::NAME),
                      page<CorpsListMediator>(CorpsListMediator::NAME)});
    tabIsInitDispatchEvent = false;
    setTabStr(StringTool::split(ClientText::get(TAB_TITLES), ","));
    header_ = std::make_shared<CorpsInfoMediator>();
    facade().registerMediator(header_);
    auto headerClip = skin->getChildByName(HEADER);
    if (!headerClip) rt::trace(NAME, ": the skin has no ", HEADER);
    header_->init(headerClip);
    built_ = true;
    tabRule();
}

int CorpsManagerMediator::selectedTab() const { return menuTabBar ? menuTabBar->selectItem() : -1; }

bool CorpsManagerMediator::tabShown(int index) const {
    auto tab = menuTabBar ? menuTabBar->getBar(index) : nullptr;
    return tab && tab->visible();
}

void CorpsManagerMediator::showTab(int index, bool shown) {
    const bool hasPage = size_t(index) < mediators_.size() && mediators_[size_t(index)];
    if (auto tab = menuTabBar ? menuTabBar->getBar(index) : nullptr) tab->setVisible(shown && hasPage);
}

void CorpsManagerMediator::tabRule() {
    if (!menuTabBar) return;
    auto info = rt::find<CorpsInfoProxy>();
    const auto& record = info ? info->vo : nullptr;
    if (record) {
        for (int i = 0; i < menuTabBar->tabCount(); ++i) showTab(i, true);
        if (record->position() == corps::MEMBER) showTab(RECRUITS, false);
        const int selected = selectedTab();
        if (selected == MEMBERS) showMediator(MEMBERS);
        else if (selected == LIST || selected < 0) selectTab(MEMBERS);
    } else {
        for (int i = 0; i < menuTabBar->tabCount(); ++i) showTab(i, i == LIST);
        selectTab(LIST);
    }
    menuTabBar->layout();
}

void CorpsManagerMediator::rankRule(int32_t from, int32_t to) {
    if (!menuTabBar) return;
    if (from < corps::MEMBER && to < corps::MEMBER) return;
    for (int i = 0; i < menuTabBar->tabCount(); ++i) showTab(i, true);
    if (to == corps::MEMBER) {
        if (selectedTab() == RECRUITS) selectTab(MEMBERS);
        showTab(RECRUITS, false);
    }
    menuTabBar->layout();
}

void CorpsManagerMediator::selectTab(int32_t index) {
    if (!menuTabBar || index < 0 || size_t(index) >= mediators_.size() || !mediators_[size_t(index)]) return;
    if (menuTabBar->selectItem() == index) {
        if (currentMediator_ != mediators_[size_t(index)]) showMediator(index);
        return;
    }
    menuTabBar->selectItemByIndex(index);
}

void CorpsManagerMediator::showMediator(int index) {
    ComponenetManagerMediator::showMediator(index);
    if (!header_) return;
    if (index == LIST) header_->hide();
    else if (index >= 0 && index < LIST) header_->show();
}

std::vector<std::string> CorpsManagerMediator::listNotificationInterests() const {
    return {std::string(EventConst::ARMYGROUP_CHANGEINFO), std::string(EventConst::ARMYGROUP_POSITION_CHANGE),
            std::string(EventConst::CORPS_TAB_CHANGE)};
}

void CorpsManagerMediator::handleNotification(const rt::Notification& note) {
    if (!built_) return;
    if (const auto* index = note.body(EventConst::CORPS_TAB_CHANGE)) {
        if (*index >= MEMBERS && *index <= LIST) selectTab(*index);
    } else if (const auto* record = note.body(EventConst::ARMYGROUP_CHANGEINFO)) {
        if (!*record || selectedTab() == LIST) tabRule();
    } else if (const auto* change = note.body(EventConst::ARMYGROUP_POSITION_CHANGE)) {
        rankRule(change->from, change->to);
    }
}

GAME_MEDIATOR(CorpsManagerMediator)

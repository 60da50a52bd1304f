/*
 * Runs a six-tab board in which the tab index ties everything together: the same number picks the
 * caption, the skin page in pages_ and the page mediator's name in pageNames. A selection arrives
 * through tabBarSelectHandler and ends in selectTab, which binds or refreshes the page's mediator
 * and then shows that page alone. On a showing, init picks the starting tab from the bars'
 * visibility and the sign-in and degree stores. hasAwardCheck asks the same stores without needing
 * the bar to exist, and both set the tab marks through mark.
 */
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveGifeMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivePerdayMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/ActiveAwardProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "rt/skin/SkinPart.h"
#include "tool/ButtonEffectTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"

ActivityMainBoardMediator::ActivityMainBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    tabIsInitDispatchEvent = true;
}

ActivityMainBoardMediator::~ActivityMainBoardMediator() = default;

// The order is the tab order, since selectTab looks the mediator up by tab index. Moving a name
// means moving the TAB_ constants, the captions and the skin's item numbers with it.
const std::array<const char*, ActivityMainBoardMediator::TABS>& ActivityMainBoardMediator::pageNames() {
    static const std::array<const char*, TABS> names = {"GamePublicBoardMediator", SignInRegisterMediator::NAME,
                                                        ActiveAwardMediator::NAME, ActivePerdayMediator::NAME,
                                                        "CharacterActiveMediator", ActiveGifeMediator::NAME};
    return names;
}

std::vector<std::string> ActivityMainBoardMediator::listNotificationInterests() const {
    return {EventConst::ACTIVITY_MAIN_TAB_EVENT};
}

void ActivityMainBoardMediator::handleNotification(const rt::Notification& note) {
    if (const int32_t* tab = note.body(EventConst::ACTIVITY_MAIN_TAB_EVENT))
        if (menuTabBar) menuTabBar->selectItemByIndex(*tab);
}

void ActivityMainBoardMediator::initBoardUI() {
    auto* skin = viewContainer();
    if (!skin) return;
    setTitle(ClientText::get(TEXT_TITLE));
    guideNeed0 = rt::skinPart(skin, "guideNeed0", NAME);
    guideNeed1 = rt::skinPart(skin, "guideNeed1", NAME);
    guideNeed2 = rt::skinPart(skin, "guideNeed2", NAME);
    guideNeed3 = rt::skinPart(skin, "guideNeed3", NAME);
    // Cleared first so that a second build does not append six more pages behind the old ones. A
    // page the skin lacks is still pushed as null, which keeps the later pages at their own tab
    // index.
    pages_.clear();
    for (int i = 0; i < TABS; ++i) {
        auto page = rt::skinPart(skin, "item" + std::to_string(i), NAME);
        if (page) page->setVisible(false);
        pages_.push_back(page);
    }
    auto captions = StringTool::split(ClientText::get(TEXT_TABS), ",");
    // Forces one caption per page: a text with four parts gets two empty captions, and one with
    // eight loses its last two.
    captions.resize(TABS);
    menuTabBarInit(captions);
}

void ActivityMainBoardMediator::initBeforeShow() {
    BaseBoardMediator::initBeforeShow();
    if (!menuTabBar) return;
    auto show = [&](int tab, bool on) {
        if (auto bar = menuTabBar->getBar(tab)) bar->setVisible(on);
    };
    show(TAB_SIGN_IN, TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITYMAINBOARDMEDIATOR_TAB2));
    show(TAB_DEGREE, TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITYMAINBOARDMEDIATOR_TAB3));
    show(TAB_PERDAY, false);
    show(TAB_WEEK, TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITYMAINBOARDMEDIATOR_TAB5));
}

int ActivityMainBoardMediator::selectedTab() const { return menuTabBar ? menuTabBar->selectItem() : -1; }

void ActivityMainBoardMediator::tabBarSelectHandler(rt::Event& e) {
    const auto* event = e.as<GameEvent>();
    // The pointer form of any_cast yields null instead of throwing when the event carries
    // something other than an int, so such an event selects nothing.
    const int* tab = event ? std::any_cast<int>(&event->data) : nullptr;
    if (tab) selectTab(*tab);
}

// An index outside 0 to 5 leaves the current page as it is. A page whose mediator is not found is
// still shown, just not driven.
void ActivityMainBoardMediator::selectTab(int tab) {
    if (tab < 0 || tab >= TABS) return;
    auto page = rt::find<ComponentBaseMediator>(pageNames()[size_t(tab)]);
    const auto view = size_t(tab) < pages_.size() ? pages_[size_t(tab)] : nullptr;
    if (page) {
        // The first selection hands the skin page to its mediator, which builds itself there.
        // Later selections must not bind again; of the six pages, just the degree and schedule
        // lists are refreshed here.
        if (!page->hasComponent()) {
            if (view) page->init(view);
        } else if (auto award = std::dynamic_pointer_cast<ActiveAwardMediator>(page)) {
            award->updataTaskList();
        } else if (auto perday = std::dynamic_pointer_cast<ActivePerdayMediator>(page)) {
            perday->updataList();
        }
    }
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]) pages_[i]->setVisible(int(i) == tab);
    if (tab == TAB_CODE) {
        if (auto code = rt::find<ActiveGifeMediator>()) code->focuse();
    } else if (tab == TAB_SIGN_IN) {
        if (auto sign = rt::find<SignInRegisterMediator>(); sign && sign->hasComponent())
            sign->updateOnlineAwardPostion();
    }
}

void ActivityMainBoardMediator::mark(int tab, bool on) {
    if (!menuTabBar) return;
    if (auto bar = menuTabBar->getBar(tab)) {
        if (on) ButtonEffectTool::register_(bar);
        else ButtonEffectTool::unregister(bar);
    }
}

// Read back from the bar's "tip" child rather than from a flag, so a missing bar or tip counts as
// unmarked.
bool ActivityMainBoardMediator::tabMarked(int tab) const {
    auto bar = menuTabBar ? menuTabBar->getBar(tab) : nullptr;
    auto tip = bar ? bar->getChildByName("tip") : nullptr;
    return tip && tip->visible();
}

// The tab checks run in order and a later one overwrites choice. With both tabs visible and today
// unsigned, choice goes from 1 to 2: the board opens on the degree tab while the sign-in tab keeps
// its mark.
void ActivityMainBoardMediator::init() {
    BaseBoardMediator::init();
    if (!menuTabBar || menuTabBar->tabCount() == 0) return;
    menuTabBar->layout();
    auto visible = [&](int tab) {
        auto bar = menuTabBar->getBar(tab);
        return bar && bar->visible();
    };
    int choice = -1;
    if (visible(TAB_SIGN_IN)) {
        mark(TAB_SIGN_IN, false);
        auto sign = rt::find<SignInRegisterProxy>();
        // A missing sign-in store counts as something to take, whereas a missing degree store
        // below counts as nothing.
        if (!sign || !sign->todayIsRegister() || sign->hasClaimableGift()) {
            choice = TAB_SIGN_IN;
            mark(TAB_SIGN_IN, true);
        }
    }
    if (visible(TAB_DEGREE)) {
        choice = TAB_DEGREE;
        mark(TAB_DEGREE, false);
        auto degree = rt::find<ActiveAwardProxy>();
        if (degree && degree->hasClaimableTier()) mark(TAB_DEGREE, true);
        // When the degree tab is already the selected one its list is refreshed here directly,
        // without relying on the selection call below to report a change.
        if (menuTabBar->selectItem() == TAB_DEGREE)
            if (auto award = rt::find<ActiveAwardMediator>()) award->updataTaskList();
    }
    if (choice < 0) choice = menuTabBar->getFirstVisibleIndex();
    menuTabBar->selectItemByIndex(choice);
    menuTabBar->setScrollRect(rt::Rect{0, 0, CLIP_WIDTH, CLIP_HEIGHT});
}

bool ActivityMainBoardMediator::hasAwardCheck() {
    const bool bar = menuTabBar && menuTabBar->tabCount() > 0;
    if (bar) {
        // Both marks are taken off before the checks, so a tab whose row is closed or whose gift
        // has been taken does not keep an old one.
        mark(TAB_SIGN_IN, false);
        mark(TAB_DEGREE, false);
    }
    bool result = false;
    // Asks the open rows, not the bars' visibility as init does, because the answer is also needed
    // while no bar has been built.
    if (TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITYMAINBOARDMEDIATOR_TAB2)) {
        auto sign = rt::find<SignInRegisterProxy>();
        if (!sign || !sign->todayIsRegister() || sign->hasClaimableGift()) {
            result = true;
            if (bar) mark(TAB_SIGN_IN, true);
        }
    }
    if (TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITYMAINBOARDMEDIATOR_TAB3)) {
        auto degree = rt::find<ActiveAwardProxy>();
        if (degree && degree->hasClaimableTier()) {
            result = true;
            if (bar) mark(TAB_DEGREE, true);
        }
    }
    return result;
}

GAME_MEDIATOR(ActivityMainBoardMediator)

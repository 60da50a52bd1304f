/*
 * Builds a board of three tabbed pages and feeds them, while each page is run by its own mediator,
 * looked up with rt::find. initBoardUI hands each mediator it finds its page, and initBeforeShow
 * then pushes the proxy's values into those that hold a component and returns to the first page. A
 * tab choice arrives at tabBarSelectHandler and passes through showTab, which adds the help text
 * and side effects to the plain visibility switch of showPage.
 */
#include "GameMvc/Mediator/zippo/ZippoMediator.h"

#include <any>

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/zippo/ZippoDisplayMediator.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Mediator/zippo/ZippoParts.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"

ZippoMediator::ZippoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

ZippoMediator::~ZippoMediator() = default;

std::vector<std::string> ZippoMediator::listNotificationInterests() const {
    return {EventConst::ZIPPO_TABBAR_SELECTEDINDEX};
}

void ZippoMediator::handleNotification(const rt::Notification& note) {
    if (const int32_t* index = note.body(EventConst::ZIPPO_TABBAR_SELECTEDINDEX)) {
        // The index comes from the sender, so it is held to 0 to 2 before it reaches the bar. Only
        // the bar is told here; showTab is not called.
        if (menuTabBar && *index >= 0 && *index < 3) menuTabBar->selectItemByIndex(*index);
    }
}

void ZippoMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    // Index 0 looks for "tab1board". A page that is not found stays null, and later uses of pages_
    // test for that.
    for (size_t i = 0; i < pages_.size(); ++i)
        pages_[i] = zippo::child(*board, "tab" + std::to_string(i + 1) + "board", NAME);
    menuTabBarInit(StringTool::split(ClientText::get(TEXT_TABS), ","), {pages_.begin(), pages_.end()});
    if (auto display = rt::find<ZippoDisplayMediator>(); display && pages_[0]) display->init(pages_[0]);
    if (auto levelUp = rt::find<ZippoLevelUpMediator>(); levelUp && pages_[1]) levelUp->init(pages_[1]);
    if (auto fire = rt::find<ZippoFireMediator>(); fire && pages_[2]) fire->init(pages_[2]);
    setHelpID(int(HELP_FIRST));
}

void ZippoMediator::initBeforeShow() {
    BaseBoardMediator::initBeforeShow();
    auto proxy = rt::find<ZippoProxy>();
    const ZippoVOPtr current = proxy ? proxy->currentZippo : nullptr;
    const ZippoVOPtr next = proxy ? proxy->nextZippo : nullptr;
    // A mediator whose page was missing never got its init, so each one is asked for a component
    // before it is given data. Without a proxy the pages receive null.
    if (auto display = rt::find<ZippoDisplayMediator>(); display && display->hasComponent()) display->setData(current);
    if (auto levelUp = rt::find<ZippoLevelUpMediator>(); levelUp && levelUp->hasComponent()) {
        levelUp->setData(current, next);
        levelUp->setLuckValue();
    }
    if (auto fire = rt::find<ZippoFireMediator>(); fire && fire->hasComponent()) {
        fire->setFireTime(proxy ? proxy->fireTime : 0);
        fire->setData(current);
        auto generals = rt::find<GeneralInfosProxy>();
        if (generals && generals->selfGeneral()) fire->changeBlood(generals->selfGeneral(), 0);
    }
    // showPage does none of the extra work of showTab, so cleanUp has to be called separately.
    showPage(0);
    cleanUp();
    if (menuTabBar) {
        const std::array<size_t, 3> rows = {GameConst::OPEN_TAB_ZIPPOMEDIATOR_TAB1,
                                            GameConst::OPEN_TAB_ZIPPOMEDIATOR_TAB2,
                                            GameConst::OPEN_TAB_ZIPPOMEDIATOR_TAB3};
        for (int i = 0; i < 3; ++i)
            if (auto bar = menuTabBar->getBar(i)) bar->setVisible(TaskGuideProxy::rowOpen(rows[size_t(i)]));
        // Comes after the visibility loop so that the bar is laid out for the tabs now shown.
        menuTabBar->layout();
    }
}

void ZippoMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    // The pointer form of any_cast gives null for another type instead of throwing. The index then
    // falls back to the bar's own selection, or to 0 without a bar.
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    showTab(index ? *index : (menuTabBar ? menuTabBar->selectItem() : 0));
}

void ZippoMediator::showPage(int index) {
    tab_ = index;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]) pages_[i]->setVisible(int(i) == index);
}

void ZippoMediator::showTab(int index) {
    // A bad index leaves the page, tab_ and the help text as they were.
    if (index < 0 || index > 2) return;
    showPage(index);
    setHelpID(int(HELP_BASE) + index + 1);
    if (index == 1) {
        auto levelUp = rt::find<ZippoLevelUpMediator>();
        // The level-up page is the one tab choice that skips cleanUp; its number scrolls only
        // while isFirst is set.
        if (levelUp && levelUp->isFirst) levelUp->scrollNum();
    } else cleanUp();
}

void ZippoMediator::cleanUp() {
    if (auto levelUp = rt::find<ZippoLevelUpMediator>(); levelUp && levelUp->hasComponent()) levelUp->clear();
    if (auto fire = rt::find<ZippoFireMediator>(); fire && fire->hasComponent()) fire->clearSource();
}

void ZippoMediator::unInit() {
    BaseBoardMediator::unInit();
    cleanUp();
}

GAME_MEDIATOR(ZippoMediator)

#include "GameMvc/Mediator/department/GrenadeMediator.h"

#include <any>

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "tool/ClipPlayerTool.h"
#include "tool/EffectUtils.h"
#include "view/Tab/TabBar.h"
#include "view/comm/BoardKit.h"

GrenadeMediator::GrenadeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

GrenadeMediator::~GrenadeMediator() = default;

std::vector<std::string> GrenadeMediator::listNotificationInterests() const {
    return {EventConst::GRENADE_TABBAR_SELECTEDINDEX};
}

void GrenadeMediator::handleNotification(const rt::Notification& note) {
    if (const int32_t* index = note.body(EventConst::GRENADE_TABBAR_SELECTEDINDEX))
        if (menuTabBar && *index >= 0 && *index < int32_t(TABS) && *index != tab_)
            menuTabBar->selectItemByIndex(*index);
}

void GrenadeMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TEXT_TITLE));
    effect = ClipPlayerTool::inPlace(boardkit::child<rt::MovieClip>(board, "effect", NAME), "effect", EFFECT_FPS);
    if (effect) {
        board->addChild(effect);  // above the tabs
        effect->setMouseEnabled(false);
        effect->setMouseChildren(false);
        effect->gotoAndStop(1);
        listeners_.listen(*effect, rt::LabelEvent::TIMELINE_END, [this](rt::Event&) {
            if (!glowPending_) return;
            glowPending_ = false;
            if (menuTabBar)
                if (auto powderTab = menuTabBar->getBar(1))
                    EffectUtils::glow(powderTab, GLOW_S, {.color = GLOW_RED, .repeat = GLOW_REPEAT - 1});
        });
    }
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<rt::DisplayObject>> views;
    for (size_t i = 0; i < TABS; ++i) {
        tabViews_[i] = boardkit::child(board, TAB_SKINS[i], NAME);
        titles.push_back(boardkit::text(TAB_TEXTS[i]));
        views.push_back(tabViews_[i]);
    }
    tabIsInitDispatchEvent = true;
    menuTabBarInit(titles, views);

    if (auto display = rt::find<GrenadeDisplayMediator>(); display && tabViews_[0]) display->init(tabViews_[0]);
    if (auto powder = rt::find<GrenadePowderMediator>(); powder && tabViews_[1]) powder->init(tabViews_[1]);
    if (auto shell = rt::find<GrenadeShellMediator>(); shell && tabViews_[2]) shell->init(tabViews_[2]);
    if (auto mine = rt::find<GrenadeMineMediator>(); mine && tabViews_[3]) mine->init(tabViews_[3]);
    if (tabViews_[1])
        listeners_.listen(*tabViews_[1], rt::TextEvent::LINK, [this](rt::Event&) {
            if (menuTabBar) menuTabBar->selectItemByIndex(3);
        });
    setHelpID(int(HELP_FIRST));
}

void GrenadeMediator::initBeforeShow() {
    BaseBoardMediator::initBeforeShow();
    auto proxy = rt::find<GrenadeProxy>();
    auto powder = rt::find<GrenadePowderMediator>();
    auto shell = rt::find<GrenadeShellMediator>();
    fillLines();
    if (proxy) {
        if (auto mine = rt::find<GrenadeMineMediator>()) {
            mine->setLeftMiningTime(proxy->leftMineTime);
            mine->setMineSouceArr(proxy->mineSouceArr);
            mine->setGetMineSouceArr(proxy->getMineSouceArr);
            mine->setGetIndex(proxy->getIndex);
            mine->setFlick();
            mine->setRewardPowder(proxy->rewardPowder, proxy->rewardPowderLv);
            mine->setUpgradeRewardBtn(proxy->rewardPowderLv);
            mine->setLeftBuyMiningTime(proxy->leftBuyMiningTime);
        }
    }
    for (size_t i = 0; i < TABS; ++i) boardkit::setShown(tabViews_[i], i == 0);
    if (powder) powder->stopEffect();
    if (shell) shell->stopEffect();

    auto loader = rt::AssetQueue::get().findLoader(GrenadeLineMediator::BOMB_LIBRARY);
    if (!loader) {
        rt::trace("GrenadeMediator: the loader list has no bombEffect library; the bombs stay still");
    } else if (!loader->completed()) {
        loadListeners_.listen(*loader, "complete", [this](rt::Event&) { bombsLoaded(); });
        loadListeners_.listen(*loader, "ioError", [this](rt::Event&) {
            loadListeners_.clear();
            rt::trace("GrenadeMediator: bombEffect did not load; the bombs stay still");
        });
        if (!loader->failed()) loader->load();
    }

    if (menuTabBar) {
        const std::array<size_t, TABS> rows = {0, GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB2,
                                               GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB3,
                                               GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB4};
        for (size_t i = 1; i < TABS; ++i)
            if (auto bar = menuTabBar->getBar(int(i))) bar->setVisible(TaskGuideProxy::rowOpen(rows[i]));
    }
}

void GrenadeMediator::fillLines() {
    auto proxy = rt::find<GrenadeProxy>();
    if (!proxy) return;
    if (auto powder = rt::find<GrenadePowderMediator>(); powder && proxy->powder && powder->page() == 0) {
        powder->setDataByPage(proxy->powder->lv);
        if (proxy->shell) powder->setGrenadeShellVO(proxy->shell);
    }
    if (auto shell = rt::find<GrenadeShellMediator>(); shell && proxy->shell && shell->page() == 0) {
        shell->setDataByPage(proxy->shell->lv);
        if (proxy->powder) shell->setGrenadePowderVO(proxy->powder);
    }
}

void GrenadeMediator::bombsLoaded() {
    loadListeners_.clear();
    startBomb();
}

void GrenadeMediator::init() {
    BaseBoardMediator::init();
    fillLines();  // a board opened before the workshop's state
    if (auto mine = rt::find<GrenadeMineMediator>()) mine->checkTimer();
}

void GrenadeMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (menuTabBar) menuTabBar->layout();
}

void GrenadeMediator::unInit() {
    BaseBoardMediator::unInit();
    if (auto mine = rt::find<GrenadeMineMediator>()) mine->stopTimer();
}

void GrenadeMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    if (index && *index >= 0 && *index < int(TABS) && *index != tab_) choose(*index);
}

void GrenadeMediator::choose(int index) {
    tab_ = index;
    setHelpID(int(HELP_FIRST) + index);
    for (size_t i = 0; i < TABS; ++i) boardkit::setShown(tabViews_[i], int(i) == index);
    auto powder = rt::find<GrenadePowderMediator>();
    auto shell = rt::find<GrenadeShellMediator>();
    if (powder && powder->hasComponent()) powder->stopEffect();
    if (shell && shell->hasComponent()) shell->stopEffect();
    startBomb();
}

void GrenadeMediator::startBomb() {
    if (tab_ == 1) {
        if (auto powder = rt::find<GrenadePowderMediator>(); powder && powder->hasComponent()) powder->startEffect();
    } else if (tab_ == 2) {
        if (auto shell = rt::find<GrenadeShellMediator>(); shell && shell->hasComponent()) shell->startEffect();
    }
}

void GrenadeMediator::playEffect() {
    if (!effect) return;
    glowPending_ = true;
    effect->setPaused(false);
    effect->playToEnd("");
}

GAME_MEDIATOR(GrenadeMediator)

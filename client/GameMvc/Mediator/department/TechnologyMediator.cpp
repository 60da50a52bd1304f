/*
 * Runs a board of two tabs and passes control to the mediator of the chosen one. A notification
 * only moves the tab bar; the bar's own event reaches tabBarSelectHandler, and choose then sets
 * the tab number, help text and visible view. The tab mediators are looked up at each use, and a
 * missing one is skipped while the rest of the step goes on.
 */
#include "GameMvc/Mediator/department/TechnologyMediator.h"

#include <any>

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/GenTransformMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/Tab/TabBar.h"
#include "view/comm/BoardKit.h"

TechnologyMediator::TechnologyMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

TechnologyMediator::~TechnologyMediator() = default;

std::vector<std::string> TechnologyMediator::listNotificationInterests() const {
    return {EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX};
}

void TechnologyMediator::handleNotification(const rt::Notification& note) {
    // Indexes other than 0 and 1 are dropped, as is a request that comes before the tab bar
    // exists.
    if (const int32_t* index = note.body(EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX))
        if (menuTabBar && (*index == 0 || *index == 1)) menuTabBar->selectItemByIndex(*index);
}

void TechnologyMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TEXT_TITLE));
    // This flag, both views and the energy mediator's view are set ahead of menuTabBarInit,
    // because the first selection the bar reports runs choose(0), which works on them.
    tabIsInitDispatchEvent = true;
    energyView_ = boardkit::child(board, ENERGY_SKIN, NAME);
    geneView_ = boardkit::child(board, GENE_SKIN, NAME);
    if (auto energy = rt::find<EnergyTransformMediator>(); energy && energyView_) energy->setViewComponent(energyView_);
    boardkit::setShown(geneView_, false);
    menuTabBarInit({boardkit::text(TEXT_ENERGY), boardkit::text(TEXT_GENE)}, {energyView_, geneView_});
}

void TechnologyMediator::initBeforeShow() {
    BaseBoardMediator::initBeforeShow();
    if (!menuTabBar) return;
    const std::array<size_t, 2> rows = {GameConst::OPEN_TAB_TECHNOLOGYMEDIATOR_TAB1,
                                        GameConst::OPEN_TAB_TECHNOLOGYMEDIATOR_TAB2};
    // The position in rows is the tab's index in the bar. Both visibilities are settled before the
    // single layout call that follows.
    for (int i = 0; i < 2; ++i)
        if (auto bar = menuTabBar->getBar(i)) bar->setVisible(TaskGuideProxy::rowOpen(rows[size_t(i)]));
    menuTabBar->layout();
}

void TechnologyMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    // The model picture leaves with the board; the shown tab gets it back.
    if (auto energy = rt::find<EnergyTransformMediator>(); energy && energy->hasComponent()) energy->showModel();
    if (auto gene = rt::find<GenTransformMediator>(); gene && gene->hasComponent()) gene->showRole();
}

void TechnologyMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    // The pointer form of any_cast gives null instead of throwing when the event holds something
    // other than an int, so such an event changes nothing.
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    if (index) choose(*index);
}

// An index other than 0 or 1 leaves tab, help and views as they are. The new tab is redrawn
// whether or not it was the one shown before.
void TechnologyMediator::choose(int index) {
    auto energy = rt::find<EnergyTransformMediator>();
    auto gene = rt::find<GenTransformMediator>();
    if (index == 0) {
        tab_ = 0;
        setHelpID(int(HELP_ENERGY));
        boardkit::setShown(energyView_, true);
        boardkit::setShown(geneView_, false);
        if (energy) energy->update();
        // The gene mediator can exist before its view does, since the view is handed over at the
        // tab's first selection; the check keeps the stop call away from an unbuilt tab.
        if (gene && gene->viewComponent()) gene->stopInjectionAnimation();
    } else if (index == 1) {
        tab_ = 1;
        setHelpID(int(HELP_GENE));
        // The view must be set before update() draws into it. The test for an existing view makes
        // this happen once per binding, and the tab is redrawn before it is made visible.
        if (gene && !gene->viewComponent() && geneView_) gene->setViewComponent(geneView_);
        if (gene) gene->update();
        boardkit::setShown(energyView_, false);
        boardkit::setShown(geneView_, true);
    }
}

void TechnologyMediator::unInit() {
    BaseBoardMediator::unInit();
    if (auto gene = rt::find<GenTransformMediator>()) gene->dispose();
    if (auto energy = rt::find<EnergyTransformMediator>()) energy->dispose();
}

GAME_MEDIATOR(TechnologyMediator)

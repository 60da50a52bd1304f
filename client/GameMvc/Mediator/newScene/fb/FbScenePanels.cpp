// The room scene's panels: the top bar with the start / ready control, the
// team list panel of team rooms, and the mini-map with its room-type rule and
// the map key's visibility.
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/FullNavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/TeamMemberListMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "view/newScene/FbRightUpComponent.h"

namespace {

constexpr double BAR_X = 1, BAR_Y = 1;
constexpr double TEAM_LIST_BUILD_Y = 180;

// A STAGE_WIDTH of 0 counts as not set, and the base width is used instead.
double barStageWidth() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

// Makes d the topmost child of view. A child of another container is taken off there first; one
// already in view only changes its index, and since it is itself counted, the last index is
// numChildren() - 1.
void putOnTop(rt::DisplayObjectContainer* view, const std::shared_ptr<rt::DisplayObject>& d) {
    if (!view || !d) return;
    if (d->parent() && d->parent() != view) d->parent()->removeChild(d);
    if (d->parent() == view) view->setChildIndex(d.get(), view->numChildren() - 1);
    else view->addChild(d);
}

}  // namespace

// Builds the bar and the team list on the first call and keeps them; later calls only raise them
// again and refresh the room name and visibility. Without a view nothing is built, so the call can
// be repeated once there is one.
void FbSceneMediator::addRoomPanels() {
    auto* view = viewContainer();
    if (!view) return;
    if (!rightUpComponent) {
        auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            rt::createSkin(CITY_LIBRARY, "RightBackComponentSkin"));
        // The roster is looked up each time the bar asks, so no pointer to it is kept; with no
        // roster the team counts as not ready.
        rightUpComponent = rt::make<FbRightUpComponent>(skin, startOrReadBtn(), barStageWidth(), [] {
            auto roster = rt::find<TeamMemberProxy>();
            return roster && roster->isAllReady();
        });
        rightUpComponent->setPosition(BAR_X, BAR_Y);
        rightUpComponent->setVisible(false);
        if (startOrReadBtn()) {
            startOrReadBtn()->setName("ReadyOrStartBtn");
            startOrReadBtn()->setVisible(false);
        }
    }
    // If the skin cannot be made the pointer stays null, so the next call tries, and traces,
    // again. The panel starts hidden and is shown by panelsVisible only where teamListShown
    // allows.
    if (!teamMemberListView) {
        teamMemberListView = rt::createSkin(SKIN_LIBRARY, TeamMemberListMediator::SKIN);
        if (teamMemberListView) {
            teamMemberListView->setPosition(0, TEAM_LIST_BUILD_Y);
            teamMemberListView->setVisible(false);
            if (auto list = rt::find<TeamMemberListMediator>())
                list->init(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(teamMemberListView));
        } else {
            rt::trace("FbSceneMediator: no", TeamMemberListMediator::SKIN, "in", SKIN_LIBRARY,
                      "; team rooms have no team list");
        }
    }
    // The bar outlives a single call, so buttons left from an earlier room are hidden before it is
    // shown again.
    rightUpComponent->hideAllBtn();
    // Each call puts its panel above the one before: the bar lowest, then the start button, then
    // the team list.
    putOnTop(view, rightUpComponent);
    if (startOrReadBtn()) putOnTop(view, startOrReadBtn());
    if (teamMemberListView) putOnTop(view, teamMemberListView);
    rightUpComponent->setRoomName(roomVo ? roomVo->name : std::string());
    panelsVisible(!inFight());
}

// All four must hold: a room is known, no fight is on, the scene is in team state, and the room's
// rType is listed in its rule row. Note that this tests rType, whereas the bar is given roomType.
bool FbSceneMediator::teamListShown() const {
    return roomVo && !inFight() && isTeam && RoomRule::in(rule().teamList, roomVo->rType);
}

// The bar follows the flag alone, while the team list also needs teamListShown, so passing true
// does not by itself bring the list up. Without a room the bar gets type 0.
void FbSceneMediator::panelsVisible(bool visible) {
    if (rightUpComponent) rightUpComponent->setBarVisible(visible, roomVo ? roomVo->roomType : 0);
    if (teamMemberListView) teamMemberListView->setVisible(visible && teamListShown());
}

void FbSceneMediator::setTopBarHideOther(bool hide) {
    if (rightUpComponent) rightUpComponent->setIsHideOther(hide);
}

// Hands the control the state it already has, so that the state is applied anew without being
// changed.
void FbSceneMediator::refreshStartBtn() {
    if (rightUpComponent) rightUpComponent->setStartBtnState(rightUpComponent->startBtnState());
}

// The check comes before createSkin so that no skin is made in vain; init1 itself ignores a second
// one.
void FbBaseSceneMediator::bindPanels() {
    auto mini = rt::find<NavigationMapMediator>();
    if (mini && !mini->hasComponent()) mini->init1(rt::createSkin(SKIN_LIBRARY, NavigationMapMediator::MAP_SKIN));
}

void FbBaseSceneMediator::addPanels() {
    auto* view = viewContainer();
    if (!view) return;
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent()) {
        view->addChild(mini->viewComponent());
        mini->setXY();
    }
}

// Only detaches the view. The mediator keeps it, so addPanels can put the same mini-map back with
// its cells.
void FbBaseSceneMediator::removePanels() {
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent()) {
        const auto& v = mini->viewComponent();
        if (v->parent()) v->parent()->removeChild(v);
    }
}

// The view's own visibility counts when there is one; mapVisible_ answers only while the mini-map
// has no view. The setter writes both.
bool FbBaseSceneMediator::navigationMapDisplayObjectVisible() const {
    auto mini = rt::find<NavigationMapMediator>();
    return mini && mini->viewComponent() ? mini->viewComponent()->visible() : mapVisible_;
}

void FbBaseSceneMediator::setNavigationMapDisplayObjectVisible(bool v) {
    mapVisible_ = v;
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent())
        mini->viewComponent()->setVisible(v);
}

void FbBaseSceneMediator::navigationMapVisible() {
    auto mini = rt::find<NavigationMapMediator>();
    if (!mini || !mini->viewComponent()) return;  // no mini-map to show or hide
    auto full = rt::find<FullNavigationMapMediator>();
    // The two maps exclude each other: while the enlarged one is on the stage the mini-map stays
    // hidden, whatever navigationMapShown says.
    setNavigationMapDisplayObjectVisible(!(full && full->isStage()) && navigationMapShown());
}

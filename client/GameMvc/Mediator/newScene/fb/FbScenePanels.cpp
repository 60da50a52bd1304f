// The room scene's panels: the mini-map with its room-type rule and the
// map key's visibility.
#include "GameMvc/Mediator/newScene/fb/FbBaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/FullNavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"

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

void FbBaseSceneMediator::removePanels() {
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent()) {
        const auto& v = mini->viewComponent();
        if (v->parent()) v->parent()->removeChild(v);
    }
}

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
    setNavigationMapDisplayObjectVisible(!(full && full->isStage()) && navigationMapShown());
}

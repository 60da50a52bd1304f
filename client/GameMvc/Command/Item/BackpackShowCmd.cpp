/*
 * Moves one shared bag panel between the boards that ask for it. The view is built on the first
 * request and then reparented, so a board that docks it takes it from the board that had it.
 */
#include "GameMvc/Command/Item/BackpackShowCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinRegistry.h"

void BackpackShowCmd::run(const BackpackDock& dock) {
    auto panel = rt::find<BackpackMediator>();
    auto host = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(dock.container);
    if (!panel || !host) return;
    if (!panel->hasComponent()) {
        auto skin = rt::createSkin(BackpackMediator::LIBRARY, BackpackMediator::SKIN);
        if (!skin) {
            rt::trace("BackpackShowCmd: the library", BackpackMediator::LIBRARY, "has no class", BackpackMediator::SKIN,
                      "; the bag is not shown");
            return;
        }
        panel->initBoardUI(skin);
    }
    auto view = panel->viewComponent();
    // Leaving here also skips the position, so a repeated request with another x and y does not
    // move the view.
    if (!view || view->parent() == host.get()) return;
    // A host that has no parent still gets the view; the currency bar then stays where it was.
    if (auto* outer = host->parent(); outer && panel->iconsView) {
        outer->addChild(panel->iconsView);
        panel->iconsView->setPosition(BackpackMediator::ICONS_X, BackpackMediator::ICONS_Y);
    }
    host->addChild(view);
    if (auto generals = rt::find<GeneralInfosProxy>()) panel->changeSelfVo(generals->selfGeneral());
    view->setPosition(dock.x, dock.y);
}

GAME_COMMAND(BackpackShowCmd)

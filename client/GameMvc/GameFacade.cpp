/*
 * Puts a GameFacade into the runtime's facade slot on first use and empties that slot on a reset.
 */
#include "GameMvc/GameFacade.h"

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/BootCommandSeam.h"
#include "view/GameRoot.h"

GameFacade& GameFacade::getInstance() {
    if (auto* current = dynamic_cast<GameFacade*>(&rt::Facade::getInstance())) return *current;
    auto facade = std::make_shared<GameFacade>();
    // Bindings and body checks are in place before the facade is installed, so a startup through
    // getInstance finds GameInit already bound.
    facade->initializeController();
    rt::Facade::setInstance(facade);
    return *facade;
}

void GameFacade::reset(ClassScope scope) {
    rt::Facade::setInstance(nullptr);
    ClassReset::run(scope);
}

void GameFacade::initializeController() {
    declareBodies(EventConst::declaredBodies());
    declareBodies(PacketConst::declaredBodies());
    bindBootCommand(*this);
}

void GameFacade::startup(std::shared_ptr<GameRoot> root) { send(EventConst::GAME_INIT, std::move(root)); }

#include "GameMvc/GameFacade.h"

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/InitCmd.h"
#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"
#include "Main.h"

GameFacade& GameFacade::getInstance() {
    if (auto* current = dynamic_cast<GameFacade*>(&rt::Facade::getInstance())) return *current;
    auto facade = std::make_shared<GameFacade>();
    facade->initializeController();
    rt::Facade::setInstance(facade);
    return *facade;
}

void GameFacade::initializeController() {
    declareBodies(EventConst::declaredBodies());
    declareBodies(PacketConst::declaredBodies());
    static constexpr rt::DeclaredBody queueLoad[] = {
        {QueueLoadCommand::QUEUE_LOAD.name, rt::bodyTag<QueueLoadRequest>(), "QueueLoadRequest"}};
    declareBodies(queueLoad);
    registerCommand<InitCmd>(EventConst::GAME_INIT);
}

void GameFacade::startup(std::shared_ptr<Main> main) { send(EventConst::GAME_INIT, std::move(main)); }

/*
 * Reuses the registered start screen mediator or creates one, registering it before show is called
 * on it.
 */
#include "GameMvc/Command/startGame/ShowStartGameUiCommand.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/startGame/StartGameUiMediator.h"

void ShowStartGameUiCommand::run() {
    auto screen = rt::find<StartGameUiMediator>();
    if (!screen) {
        screen = std::make_shared<StartGameUiMediator>();
        facade().registerMediator(screen);
    }
    screen->show();
}

GAME_COMMAND(ShowStartGameUiCommand)

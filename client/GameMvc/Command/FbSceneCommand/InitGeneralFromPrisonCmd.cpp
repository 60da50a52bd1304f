/*
 * Stores the notification's general on the registered board, replacing the one held before;
 * without a board nothing happens.
 */
#include "GameMvc/Command/FbSceneCommand/InitGeneralFromPrisonCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/GeneralFromPrisonMediator.h"

void InitGeneralFromPrisonCmd::run(const GeneralVOPtr& general) {
    if (auto board = rt::find<GeneralFromPrisonMediator>()) board->general = general;
}

GAME_COMMAND(InitGeneralFromPrisonCmd)

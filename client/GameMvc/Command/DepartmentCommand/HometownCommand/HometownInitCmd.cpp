/*
 * Redraws the team board if it exists and is on the stage; otherwise the notification changes
 * nothing here.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/HometownInitCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"

void HometownInitCmd::run() {
    auto board = rt::find<GeneralHometownMediator>();
    if (board && board->isStage()) board->updataAll();
}

GAME_COMMAND(HometownInitCmd)

/*
 * Registers the dismissal request, whose behaviour comes entirely from RequestCommand.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralListRemoveCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_GeneralListRemoveCmd)

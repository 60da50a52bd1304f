/*
 * Registers the roster place request, whose behaviour comes entirely from RequestCommand.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralAddPositionCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_GeneralAddPositionCmd)

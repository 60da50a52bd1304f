/*
 * Registers the base entry request, whose behaviour comes from its RequestCommand base.
 */
#include "GameMvc/Command/ArmyGroup/Net/boss/S_GoToCorpsBaseCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_GoToCorpsBaseCmd)

/*
 * Registers the growth-reward claim; the base class sends its empty body.
 */
#include "GameMvc/Command/Secretary/Net/S_GrowuprewardCanDrawCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_GrowuprewardCanDrawCmd)

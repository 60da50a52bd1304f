/*
 * Registers the command, whose whole behaviour is in its header.
 */
#include "GameMvc/Command/gift/net/R_GetDownloadRewardCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(R_GetDownloadRewardCmd)

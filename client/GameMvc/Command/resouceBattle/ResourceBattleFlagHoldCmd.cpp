#include "GameMvc/Command/resouceBattle/ResourceBattleFlagHoldCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_ResourceBattleFlagHoldCmd)

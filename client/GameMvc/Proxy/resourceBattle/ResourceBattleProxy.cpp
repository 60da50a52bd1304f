#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(ResourceBattleProxy)

#include "GameMvc/Proxy/BattleProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(BattleProxy)

#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(CorpsBattleProxy)

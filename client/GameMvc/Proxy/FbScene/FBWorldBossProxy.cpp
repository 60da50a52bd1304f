#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(FBWorldBossProxy)

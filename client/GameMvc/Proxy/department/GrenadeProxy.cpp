#include "GameMvc/Proxy/department/GrenadeProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(GrenadeProxy)

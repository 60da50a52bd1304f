#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(CrossFireProxy)

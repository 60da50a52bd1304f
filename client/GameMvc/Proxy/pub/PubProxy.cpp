#include "GameMvc/Proxy/pub/PubProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(PubProxy)

#include "GameMvc/Proxy/junk/JunkProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(JunkProxy)

#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(MessFightSearchProxy)

#include "GameMvc/Proxy/jackal/JackalProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(JackalProxy)

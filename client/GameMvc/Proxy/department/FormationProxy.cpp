#include "GameMvc/Proxy/department/FormationProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(FormationProxy)

#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(ForceValuePrxoy)

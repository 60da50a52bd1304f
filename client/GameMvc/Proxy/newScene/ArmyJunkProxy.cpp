/*
 * Contributes only the GAME_PROXY line, since the proxy is plain data.
 */
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(ArmyJunkProxy)

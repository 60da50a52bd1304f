/*
 * Registers the quality-up board's state class, which has no further logic.
 */
#include "GameMvc/Proxy/General/GeneralQaulityUpProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(GeneralQaulityUpProxy)

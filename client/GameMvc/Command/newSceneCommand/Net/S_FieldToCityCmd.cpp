/*
 * Hands the city id to the field proxy, which does the leaving.
 */
#include "GameMvc/Command/newSceneCommand/Net/S_FieldToCityCmd.h"

#include "GameMvc/ClassFactories.h"

void S_FieldToCityCmd::delegate(FieldSceneProxy& proxy, const int32_t& cityId) { proxy.leaveField(cityId); }

GAME_COMMAND(S_FieldToCityCmd)

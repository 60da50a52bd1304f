#include "GameMvc/Command/newSceneCommand/Net/S_FieldToCityCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Trace.h"

void S_FieldToCityCmd::run(const int32_t& cityId) {
    if (auto proxy = rt::find<FieldSceneProxy>()) proxy->leaveField(cityId);
    else rt::trace("S_FieldToCityCmd: no FieldSceneProxy; city", cityId, "is not asked for");
}

GAME_COMMAND(S_FieldToCityCmd)

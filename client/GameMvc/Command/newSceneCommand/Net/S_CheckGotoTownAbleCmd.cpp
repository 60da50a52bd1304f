/*
 * Chooses the city id to ask about and sends it; a note without a body goes the same way as id 0.
 */
#include "GameMvc/Command/newSceneCommand/Net/S_CheckGotoTownAbleCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"

// For id 0, current field 3 gives 101011101; another field, no field or no proxy gives 0.
int32_t S_CheckGotoTownAbleCmd::cityFor(int32_t cityId) {
    if (cityId != 0) return cityId;
    auto proxy = rt::find<FieldSceneProxy>();
    const FieldVOPtr field = proxy ? proxy->currentField : nullptr;
    return field && field->id == uint32_t(FIELD_3) ? FIELD_3_CITY : 0;
}

void S_CheckGotoTownAbleCmd::run(const int32_t& cityId) {
    const int32_t city = cityFor(cityId);
    request(city);
}

void S_CheckGotoTownAbleCmd::runWithoutBody(const rt::Notification&) { run(0); }

GAME_COMMAND(S_CheckGotoTownAbleCmd)

/*
 * Handles the server's answer to a request to enter a town: it either warns the player or sends
 * the actual leave request, whose reply does the scene change.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_CheckGotoTownAbleCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Trace.h"
#include "tool/SoundTool.h"
#include "xmlUtils/CityXmlUtild.h"

void R_CheckGotoTownAbleCmd::read(RecvPacket& p) {
    const bool allowed = p.readBoolean();
    const int32_t cityId = p.readInt();
    // A refusal skips the lookup and leaves city null, so both failures share the branch below.
    CityVOPtr city = allowed ? CityXmlUtild::createCityById(cityId) : nullptr;
    if (!city) {
        if (allowed) rt::trace("R_CheckGotoTownAbleCmd: city", cityId, "is not in the city table; the player stays");
        AlertOptions alert;
        alert.desc = TEXT_REFUSED;
        alert.isMask = true;
        send(EventConst::SHOW_ALERT, alert);
        return;
    }
    // Music that the city shares with the current scene plays on without a break.
    if (city->musicUrl != SoundTool::currentMusicUrl()) SoundTool::stopMusic(true);
    if (auto gates = rt::find<MapGateProxy>()) gates->currentArea = city->areaID;
    send(PacketConst::FIELD_TO_CITY_S, cityId);
}

GAME_COMMAND(R_CheckGotoTownAbleCmd)

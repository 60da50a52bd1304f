#pragma once
// "FIELD_TO_CITY_S": leaves for a city (op 521, int city id).
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"

class S_FieldToCityCmd : public ProxyCommand<PacketConst::FIELD_TO_CITY_S, FieldSceneProxy> {
protected:
    void delegate(FieldSceneProxy& proxy, const int32_t& cityId) override;
};

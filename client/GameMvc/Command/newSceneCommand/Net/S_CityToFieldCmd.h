#pragma once
// "CITY_TO_FIELD_S": the request to enter a gate (op 513), from the gate
// map, the copy lists, field 2's door and the cut-scenes. The entry type is
// 7 (hero mode) for a gate of kind 1 or 5 whose record chose the hero mode
// (mode 1), else 6. The caller's record becomes the current field.
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/FieldVO.h"

class S_CityToFieldCmd : public ProxyCommand<PacketConst::CITY_TO_FIELD_S, FieldSceneProxy> {
public:
    static uint8_t entryType(const FieldVO& gate);

protected:
    void delegate(FieldSceneProxy& proxy, const FieldVO& gate) override;
};

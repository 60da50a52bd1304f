#pragma once
// "FIELD_TO_CITY_S": leaves for a city (op 521, int city id).
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/BodyCommand.h"

class S_FieldToCityCmd : public NoteCommand<PacketConst::FIELD_TO_CITY_S> {
protected:
    void run(const int32_t& cityId) override;
};

#pragma once
// "CHECK_GOTO_TOWN_ABLE_S": asks whether the player may go to a city (op
// 295, int city id). The body is the city id; none (or 0) names no city,
// except when leaving field 3, which leads to the city 101011101.
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CheckGotoTownAbleCmd : public RequestCommand<PacketConst::CHECK_GOTO_TOWN_ABLE_S> {
public:
    static constexpr int32_t FIELD_3 = 3;
    static constexpr int32_t FIELD_3_CITY = 101011101;
    // The city id sent for this body.
    static int32_t cityFor(int32_t cityId);

protected:
    void run(const int32_t& cityId) override;
    void runWithoutBody(const rt::Notification& note) override;
};

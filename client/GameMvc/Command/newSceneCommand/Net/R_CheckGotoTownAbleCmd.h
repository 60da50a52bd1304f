#pragma once
// "CHECK_GOTO_TOWN_ABLE_R" (op 295): bool allowed, int city id. Refused:
// the masked alert TEXT_REFUSED and nothing else. Allowed: the music fades
// out when the city's music differs, the city's area becomes the current
// area and "FIELD_TO_CITY_S" asks to leave for that city. A city id that
// the city table does not hold is treated as a refusal (the alert, one
// diagnostic line), so the player stays where they are.
#include "GameMvc/Command/ReplyCommand.h"

class R_CheckGotoTownAbleCmd : public ReplyCommand {
public:
    static constexpr const char* TEXT_REFUSED = "进入城镇失败!";

protected:
    void read(RecvPacket& packet) override;
};

#pragma once
// "CITY_TO_FIELD_R" (op 513): the server lets the player into a gate: int
// gate id, int n, n groups (int group id, int group index, int force
// value). The gate becomes the current field (a new record of the gate
// table, mode 0) with its monster groups in wire order, isFirstFight tells
// whether it is the newest gate, and "SHOW_UI" shows the field screen with
// the follow-up "FIELD_INIT" (the field build). Before that the frame-rate
// watch stops ("FPS_ALLOW_SHOW_STATE" false) and, when the gate's music
// differs, the music fades out.
//
// A gate id that the gate table does not hold changes nothing: the reply
// is read to its end, one diagnostic line and the masked alert
// TEXT_UNKNOWN_GATE, and the player stays where they are.
//
// Groups past groupLimit are neither read nor built (the field places
// three), with one diagnostic line.
#include "GameMvc/Command/ReplyCommand.h"
#include "rt/core/Limits.h"

class R_CityToFieldCmd : public ReplyCommand {
public:
    static constexpr const char* TEXT_UNKNOWN_GATE = "进入野外失败!";
    static inline rt::Limit groupLimit{"field.maxMonsterGroups", 8};

protected:
    void read(RecvPacket& packet) override;
};

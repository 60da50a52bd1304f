#pragma once
// The offline-experience offer on the wire:
//   op 458 in "OFFLINE_EXP_R": int offline time, int experience, int option
//             count, per option {int multiplier, int gold cost}: the offer of
//             OfflineExptMediator (the board has three cells: options past
//             the third are read and dropped), then "SHOW_UI" with
//             OFFLINE_EXP_CONST.
//   op 454 in "GET_OFFLINE_EXP_R": the claim's answer (body not read): the
//             board closes.
// The claim itself (op 454 out, int option number from 1) is the board's.
#include "GameMvc/Command/ReplyCommand.h"

class R_OfflineExpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_GetOfflineExpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

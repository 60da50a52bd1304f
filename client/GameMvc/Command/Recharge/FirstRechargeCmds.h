#pragma once
// The first-recharge claim on the wire:
//   op 1057 out "FIRST_RECHANGE_GAIN_S": no body, claim the award.
//   op 1057 in  "FIRST_RECHANGE_GAIN_R": bool claimed. True marks the award
//               taken, closes the first-recharge board when it shows, sends
//               "UPDATE_FIRST_RECHARGE_BTN_STATE" and refreshes the
//               become-VIP board when it shows; false changes nothing.
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_FirstRechargeGainCmd : public RequestCommand<PacketConst::FIRST_RECHANGE_GAIN_S> {};

class R_FirstRechargeGainCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

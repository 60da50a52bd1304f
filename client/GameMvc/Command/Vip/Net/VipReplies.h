#pragma once
// The VIP trial and the become-VIP board flag on the wire:
//   op 1056 in  "VIP_TEST_GAIN_R": int, the new trial state (as
//               VipProxy::experienceTime: -1 over or none, 0 to take, above 0
//               the seconds left); then "UPDATE_VIP_EXP_BTN_STATE", and once
//               the trial board has been built: its take button hides, -1
//               closes it when it shows, and -1 in the city below the VIP-1
//               threshold opens the become-VIP board once a run.
//   op 342 out  "VIP_TOBE_BOARD_OPEN_S": no body, the become-VIP board showed.
//   op 342 in   "VIP_TOBE_BOARD_OPEN_R": bool, into tobeVipPanelHasOpen.
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class R_VipExpGainCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class S_VipTobeBoardOpenCmd : public RequestCommand<PacketConst::VIP_TOBE_BOARD_OPEN_S> {};

class R_VipTobeBoardOpenCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

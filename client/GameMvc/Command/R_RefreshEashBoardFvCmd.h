#pragma once
// "REFRESH_EACH_BOARD_FV_R" (op 281), pushed: nine 32-bit little-endian
// ints, the power figures of other boards, each applied before the next is
// read (a short body keeps what came before it):
//   1 the energy transform's battle power: into TechnologyProxy and the
//     tab's roll, only while that tab is built (otherwise dropped);
//   2 the gene transform's battle power: the same with PotentialProxy;
//   3 to 5 not used by the client;
//   6 the current mount's power: always into MountProxy, then the mount
//     info tab's roll when that tab is registered and built;
//   7 the next mount's power: always into MountProxy, then
//     "MOUNT_FORCE_CHANGE";
//   8 the grenade's power: into the powder row when one is held, then the
//     display tab's roll when it is built;
//   9 the zippo's power: into the current zippo when one is held, then the
//     rolls of the zippo display and level-up tabs that are built.
#include "GameMvc/Command/ReplyCommand.h"

class R_RefreshEashBoardFvCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

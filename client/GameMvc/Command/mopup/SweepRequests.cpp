#include "GameMvc/Command/mopup/SweepRequests.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"

void S_AutoHangUpStartCmd::run(const std::vector<int32_t>& body) {
    if (body.size() < 3) {
        rt::trace("S_AutoHangUpStartCmd: AUTOHANGUP_START_S wants [type, id, count], got", body.size(), "numbers");
        return;
    }
    request([&](SendPacket& p) {
        p.writeInt(body[0]);
        p.writeInt(body[1]);
        p.writeInt(body[2]);
    });
}

GAME_COMMAND(S_AutoHangUpStartCmd)
GAME_COMMAND(S_AutoHangUpSecEndCmd)
GAME_COMMAND(S_AutoHangUpCancelCmd)
GAME_COMMAND(S_AutoHangUpInfoBeforeBeginCmd)
GAME_COMMAND(S_AutoHangUpGainRewardCmd)

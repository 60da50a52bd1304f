#include "GameMvc/Command/mopup/SweepRequests.h"

#include "GameMvc/ClassFactoryTable.h"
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

GAME_CLASS_FACTORIES(SweepRequests) {
    factories.command<S_AutoHangUpStartCmd>("S_AutoHangUpStartCmd");
    factories.command<S_AutoHangUpSecEndCmd>("S_AutoHangUpSecEndCmd");
    factories.command<S_AutoHangUpCancelCmd>("S_AutoHangUpCancelCmd");
    factories.command<S_AutoHangUpInfoBeforeBeginCmd>("S_AutoHangUpInfoBeforeBeginCmd");
    factories.command<S_AutoHangUpGainRewardCmd>("S_AutoHangUpGainRewardCmd");
}

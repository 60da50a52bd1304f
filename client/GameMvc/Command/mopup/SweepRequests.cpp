/*
 * Checks the sweep start's number list and sends it as a typed SweepStart; the other sweep
 * requests are only registered here.
 */
#include "GameMvc/Command/mopup/SweepRequests.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"

void S_AutoHangUpStartCmd::run(const std::vector<int32_t>& body) {
    // Guards the three index reads below; numbers after the third are ignored.
    if (body.size() < 3) {
        rt::trace("S_AutoHangUpStartCmd: AUTOHANGUP_START_S wants [type, id, count], got", body.size(), "numbers");
        return;
    }
    request(SweepStart{body[0], body[1], body[2]});
}

GAME_COMMAND(S_AutoHangUpStartCmd)
GAME_COMMAND(S_AutoHangUpSecEndCmd)
GAME_COMMAND(S_AutoHangUpCancelCmd)
GAME_COMMAND(S_AutoHangUpInfoBeforeBeginCmd)
GAME_COMMAND(S_AutoHangUpGainRewardCmd)

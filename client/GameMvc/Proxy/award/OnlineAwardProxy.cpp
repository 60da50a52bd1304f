/*
 * Holds the pending rewards in a short list searched by type, and turns the server's countdowns
 * into due times. addVO() relies on getVO() to keep types unique; getAward() only asks, so the
 * entry stays until removeVO() is called.
 */
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"

#include <algorithm>

#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"

void OnlineAwardProxy::addVO(const AwardVOPtr& award) {
    // The null test must come first, as the others read the award.
    if (!award || award->type == NEVER_HELD || getVO(award->type)) return;
    // Checked after the duplicate test, so a repeated type in a full list is ignored without a
    // trace line.
    if (list.size() >= pendingLimit.unsignedValue()) {
        rt::trace("OnlineAwardProxy: more pending rewards than award.maxPending; type " + std::to_string(award->type) +
                  " dropped");
        return;
    }
    list.push_back(award);
}

AwardVOPtr OnlineAwardProxy::getVO(int32_t type) const {
    for (const auto& award : list)
        if (award->type == type) return award;
    return nullptr;
}

void OnlineAwardProxy::removeVO(int32_t type) {
    std::erase_if(list, [type](const AwardVOPtr& award) { return award->type == type; });
}

void OnlineAwardProxy::getAward(int32_t type) { sendRequest<PacketConst::ONLINE_GAIN_REWARD_DRAW>(type, NAME); }

void OnlineAwardProxy::setRemainSeconds(const std::vector<int32_t>& seconds) {
    const int64_t now = rt::Runtime::get().getTimer() / 1000;
    std::vector<int64_t> times;
    // With the clock at 12900 ms, now is 12, and a countdown of 60 falls due at 72.
    for (int32_t s : seconds) times.push_back(now + s);
    // The whole set is replaced; an empty one still counts as received, unlike the initial unset
    // state.
    nextAwardTimes = std::move(times);
}

GAME_PROXY(OnlineAwardProxy)

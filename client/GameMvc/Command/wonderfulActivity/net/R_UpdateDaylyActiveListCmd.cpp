/*
 * Replaces the day's activity schedule with the pushed list, then refreshes the schedule tab and
 * announces the change. The whole packet is read before the proxy is looked up, and without a
 * proxy nothing is changed or sent.
 */
#include "GameMvc/Command/wonderfulActivity/net/R_UpdateDaylyActiveListCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivePerdayMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/ActivePerdayProxy.h"

void R_UpdateDaylyActiveListCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    std::vector<ActivePerdayProxy::Record> records;
    // Records past activeLimit are still read but dropped, so the list keeps the first ones the
    // server sent.
    for (int32_t i = 0; i < n; ++i) {
        ActivePerdayProxy::Record r;
        r.id = packet.readInt();
        r.currentCount = packet.readInt();
        r.maxCount = packet.readInt();
        r.joinable = packet.readBoolean();
        // The body bounds the loop: a count beyond it ends in the short-body line.
        if (records.size() < ActivePerdayProxy::activeLimit.unsignedValue()) records.push_back(r);
    }
    auto proxy = rt::find<ActivePerdayProxy>();
    if (!proxy) return;
    proxy->setList(records);
    if (auto page = rt::find<ActivePerdayMediator>()) {
        // Set before the built test, so an unbuilt page is marked too.
        page->needUpdata = true;
        if (page->hasComponent()) page->updataList();
    }
    send(EventConst::ACTIVITY_COUNT_CHANGE);
}

GAME_COMMAND(R_UpdateDaylyActiveListCmd)

/*
 * Fills the task store from the full list in two passes, accepted entries first and offered ones
 * second, once the whole packet has been read. It merges and does not clear, so tasks held but not
 * listed stay.
 */
#include "GameMvc/Command/task/net/R_TaskInitCmd.h"

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/TaskEntries.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

using namespace TaskEntries;

void R_TaskInitCmd::read(RecvPacket& packet) {
    packet.readInt();
    std::vector<Entry> accepted(size_t(readCount(packet)));
    for (auto& e : accepted) {
        e.id = packet.readInt();
        e.state = packet.readByte();
        e.counts = readCounts(packet);
        e.extra = readExtra(packet);
    }
    const std::vector<Entry> offered = readOffered(packet);
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    for (const auto& e : accepted) {
        auto task = findOrFile(*store, e.id, false);
        if (!task) continue;
        task->state = e.state;
        applyCounts(*task, e.counts);
        applyExtra(task, e.extra);
    }
    // An id filed by the loop above is found again here, so it keeps its accepted state and only
    // takes the extra block.
    for (const auto& e : offered)
        if (auto task = findOrFile(*store, e.id, true)) applyExtra(task, e.extra);
    send(EventConst::TASK_TOP_GUIDE_CHANGE);
}

GAME_COMMAND(R_TaskInitCmd)

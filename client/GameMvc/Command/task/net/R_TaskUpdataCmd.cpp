/*
 * Writes the progress of one task into the store, after the packet's fields have been read.
 */
#include "GameMvc/Command/task/net/R_TaskUpdataCmd.h"

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/TaskEntries.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

using namespace TaskEntries;

void R_TaskUpdataCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const int32_t state = packet.readByte();
    const auto counts = readCounts(packet);
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    auto task = findOrFile(*store, id, false);
    // Null when the task table lacks the id or the store is full; the reply is then dropped
    // without an event.
    if (!task) return;
    task->state = state;
    applyCounts(*task, counts);
    task->newUpdataMark = true;
    send(EventConst::UPDATA_NPC_TASK_STATE);
}

GAME_COMMAND(R_TaskUpdataCmd)

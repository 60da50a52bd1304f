/*
 * Rebuilds the store's corps tasks from a full snapshot. The slots are collected first, then the
 * old corps tasks go, and new records made from the corps table take their place.
 */
#include "GameMvc/Command/task/net/R_TaskAramgroupCorpsInfoCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/CorpsTasks.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

void R_TaskAramgroupCorpsInfoCmd::read(RecvPacket& packet) {
    struct Slot {
        int32_t id, quality, count;
    };
    packet.readBoolean();
    packet.readBoolean();
    const int32_t n = packet.readInt();
    std::vector<Slot> slots;
    for (int32_t i = 0; i < n; ++i) {
        // An empty slot has no further fields, so reading on here would take the next slot's
        // bytes. With n = 3 and the flags false, true, false, two slots are collected.
        if (packet.readBoolean()) continue;
        Slot slot{};
        slot.id = packet.readInt();
        slot.quality = packet.readShort();
        slot.count = packet.readInt();
        slots.push_back(slot);
    }
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    store->deleteArmyTask();
    for (const Slot& slot : slots) {
        auto task = TaskAramGroupDataXmlUtild::getTaskByIdAndQ(slot.id, slot.quality);
        if (!task) continue;
        task->state = 1;
        // State 1 has to be set before this call, which raises it to 2 at the maximum and
        // otherwise leaves it.
        CorpsTasks::setCount(*task, slot.count);
        store->addTask(task);
    }
    send(EventConst::UPDATA_NPC_TASK_STATE);
}

GAME_COMMAND(R_TaskAramgroupCorpsInfoCmd)

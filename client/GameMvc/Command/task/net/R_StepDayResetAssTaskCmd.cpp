#include "GameMvc/Command/task/net/R_StepDayResetAssTaskCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

namespace {

packetlists::Flood resetFlood;  // one line for a flood of long resets

}  // namespace

void R_StepDayResetAssTaskCmd::read(RecvPacket& packet) {
    // The ids are read whole before anything changes: a short list throws
    // here. No more ids than the store holds tasks are kept (each removal
    // looks the store through); the rest are read past.
    const auto ids = readList(packet, ListCount::Int, TaskProxy::maxTasks, "reset task ids", resetFlood,
                              [](RecvPacket& p) { return p.readInt(); });
    if (auto store = rt::find<TaskProxy>())
        for (int32_t id : ids) store->removeTaskById(id);
    send(EventConst::UPDATA_NPC_TASK_STATE);
}

GAME_COMMAND(R_StepDayResetAssTaskCmd)

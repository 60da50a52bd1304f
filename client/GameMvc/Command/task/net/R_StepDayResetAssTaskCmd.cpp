#include "GameMvc/Command/task/net/R_StepDayResetAssTaskCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

void R_StepDayResetAssTaskCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    // The ids are read whole before anything changes: a short list throws
    // here, and the count cannot grow beyond what the packet holds.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < n; ++i) ids.push_back(packet.readInt());
    if (auto store = rt::find<TaskProxy>())
        for (int32_t id : ids) store->removeTaskById(id);
    send(EventConst::UPDATA_NPC_TASK_STATE);
}

GAME_COMMAND(R_StepDayResetAssTaskCmd)

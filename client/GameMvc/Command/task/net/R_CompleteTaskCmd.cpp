/*
 * Takes a handed-in task out of the store and leaves a mark that R_AcceptAbleListCmd reads when
 * the next offered list arrives.
 */
#include "GameMvc/Command/task/net/R_CompleteTaskCmd.h"

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/TaskEntries.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

void R_CompleteTaskCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    // Fetched before the removal, because its type is still needed afterwards to decide whether
    // the assassination board redraws.
    auto task = store->getTaskById(id);
    store->removeTaskById(id);
    if (task && task->type == 7)
        if (auto board = rt::find<AssTaskMediator>()) board->drawInfo();
    store->justCompleteTask = true;
    TaskEntries::playEffect(TaskEntries::COMPLETE_EFFECT);
    send(EventConst::UPDATA_NPC_TASK_STATE);
}

GAME_COMMAND(R_CompleteTaskCmd)

/*
 * Copies the server's new quality and rewards into the stored task, then refreshes the card that
 * shows it.
 */
#include "GameMvc/Command/task/net/R_RaiseAssassinationTaskQualityCmd.h"

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "view/AssTaskView/AssTaskView.h"

void R_RaiseAssassinationTaskQualityCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    auto store = rt::find<TaskProxy>();
    auto task = store ? store->getTaskById(id) : nullptr;
    if (!task) return;
    // The five values are read into locals before any is assigned, so a body that ends early
    // cannot leave the task half updated.
    const int32_t quality = packet.readInt();
    const int32_t junpiao = packet.readInt();
    const int32_t exploit = packet.readInt();
    const int32_t exp = packet.readInt();
    const int32_t dcGold = packet.readInt();
    task->setQuality(quality);
    task->rJunpiao = junpiao;
    task->rExploit = exploit;
    task->rExp = exp;
    task->dcGold = dcGold;
    send(EventConst::UPDATA_NPC_TASK_STATE);
    // The board may not exist, or may hold no card for this task; the stored values stand either
    // way.
    if (auto board = rt::find<AssTaskMediator>())
        if (auto card = board->getAssTaskViewById(id)) card->drawBorder(quality);
}

GAME_COMMAND(R_RaiseAssassinationTaskQualityCmd)

/*
 * Applies the server's word that a task was accepted: it files or moves the record, updates it,
 * then chooses the feedback by task type. Reading finishes before the store is touched.
 */
#include "GameMvc/Command/task/net/R_TaskAddAcepteCmd.h"

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/TaskEntries.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

using namespace TaskEntries;

void R_TaskAddAcepteCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const int32_t state = packet.readByte();
    const auto counts = readCounts(packet);
    const Extra extra = readExtra(packet);
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    bool built = false;
    auto task = findOrFile(*store, id, false, &built);
    if (!task) return;
    // A record built just now is already filed, so only one held before is tried as an offer.
    const bool accepted = !built && store->acceptOffered(task);
    // Must be worked out before the next line overwrites the state, or a change of display state
    // would go unseen. A task already accepted that receives its present state again gives false,
    // and so plays and sends nothing.
    const bool changed = built || accepted || task->mState() != TaskVO::getMState(state);
    task->state = state;
    applyCounts(*task, counts);
    task->newUpdataMark = true;
    applyExtra(task, extra, false);
    if (task->type == 7) {
        // The assassination board, once built, draws its cards again.
        if (auto board = rt::find<AssTaskMediator>()) board->drawInfo();
        return;
    }
    if (task->type == 5) return;  // the corps board draws these
    // A task the store held as it was plays nothing.
    if (!changed) return;
    playEffect(ACCEPT_EFFECT);
    send(EventConst::UPDATA_NPC_TASK_STATE);
    if (task->type == 1) send(EventConst::TASK_AUTO_CHECK, int32_t(2));
}

GAME_COMMAND(R_TaskAddAcepteCmd)

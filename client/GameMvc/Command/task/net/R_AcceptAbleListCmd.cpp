/*
 * Replaces the offered part of the task store with the list the server sends, and after a hand-in
 * may trigger the automatic next step. The packet is read whole before the store is touched, so a
 * body that ends early leaves the old offers in place.
 */
#include "GameMvc/Command/task/net/R_AcceptAbleListCmd.h"

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/TaskEntries.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/YoungGuideVO.h"

using namespace TaskEntries;

namespace {

// A tutorial runs and plays a dialogue step.
bool tutorialTalks() {
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide || !guide->isRun()) return false;
    auto study = rt::find<StudyMediator>();
    const auto& step = study ? study->currentTaskGuide() : nullptr;
    return step && !step->talk.empty();
}

}  // namespace

void R_AcceptAbleListCmd::read(RecvPacket& packet) {
    const std::vector<Entry> offered = readOffered(packet);
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    // Clearing first drops offers the new list no longer names; those it does name are filed
    // afresh below.
    store->removeTaskByState(TaskVO::TASK_CAN_ACCEPT);
    bool main = false;
    for (const auto& e : offered) {
        auto task = findOrFile(*store, e.id, true);
        if (!task) continue;
        applyExtra(task, e.extra);
        // Reached only for tasks found or filed, so a main task the task table lacks does not
        // trigger the check.
        main |= task->type == 1;
    }
    send(EventConst::UPDATA_NPC_TASK_STATE);
    if (store->justCompleteTask && scenes::activeCity() && main && !tutorialTalks())
        send(EventConst::TASK_AUTO_CHECK, int32_t(2));
    // Cleared after the check above has used it, so one hand-in prompts at most one automatic
    // step.
    store->justCompleteTask = false;
}

GAME_COMMAND(R_AcceptAbleListCmd)

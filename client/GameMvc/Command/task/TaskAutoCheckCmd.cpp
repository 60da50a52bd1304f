/*
 * Chooses one next step for the main tasks, those of type 1, and sends it as a search. The choice
 * is made in check, which only reads the store, while run finds the store and sends the result.
 */
#include "GameMvc/Command/task/TaskAutoCheckCmd.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/task/TaskProxy.h"

namespace {

// The NPC search of a task: its start NPC while offered, its end NPC while
// complete; none when that NPC is 0 (the check ends all the same).
std::optional<TaskSearchBody> npcSearch(const TaskVO& task) {
    const int32_t state = task.mState();
    const int32_t npc = state == TaskVO::TASK_CAN_ACCEPT ? task.startNpc
                        : state == TaskVO::TASK_COMPLETE ? task.endNpc
                                                         : 0;
    // Any other state leaves npc at 0 and so ends here too.
    if (npc <= 0) return std::nullopt;
    return TaskSearchBody{1, npc, task.id, 0};
}

}  // namespace

std::optional<TaskSearchBody> TaskAutoCheckCmd::check(int32_t body, const TaskProxy& store) {
    const auto accepted = TaskProxy::getTasksByDictionary(store.y_taskTypes());
    // The first match returns even if npcSearch gives nothing, so a complete task without an end
    // NPC blocks the later steps.
    for (const auto& t : accepted)
        if (t->type == 1 && t->mState() == TaskVO::TASK_COMPLETE) return npcSearch(*t);
    if (body != TASK_CHANGE) return std::nullopt;
    for (const auto& t : TaskProxy::getTasksByDictionary(store.m_taskTypes()))
        if (t->type == 1 && TaskProxy::isLevel(*t) && TaskProxy::isGate(*t)) return npcSearch(*t);
    for (const auto& t : accepted) {
        if (t->type != 1 || t->mState() == TaskVO::TASK_COMPLETE || t->id == TaskProxy::MEET_MORVANE_TASK_ID) continue;
        // A target at 3 of 5 with a search type above 0 is traced, while one at 5 of 5 is passed
        // over. If no target of a task fits, the loop goes on to the next task.
        for (const auto& target : t->targets)
            if (target && target->searchType > 0 && target->count < target->maxCount)
                return TaskSearchBody{target->searchType, target->searchId, t->id, target->searchGateType};
    }
    return std::nullopt;
}

void TaskAutoCheckCmd::run(const int32_t& body) {
    auto store = rt::find<TaskProxy>();
    if (!store) return;
    if (auto search = check(body, *store)) send(EventConst::TASK_SEARCH_FOR_START, *search);
}

GAME_COMMAND(TaskAutoCheckCmd)

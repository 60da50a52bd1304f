/*
 * Requests giving up a task, at once or after a yes/no question when the task is complete or has
 * progress. The store is not changed here; R_GiveUpTaskCmd removes the task when the reply
 * arrives.
 */
#include "GameMvc/Command/task/net/S_GiveUpTaskCmd.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"

namespace {

void drop(int32_t id) { sendRequest<S_GiveUpTaskCmd::OP>(id, "S_GiveUpTaskCmd"); }

}  // namespace

bool S_GiveUpTaskCmd::needsConfirmation(const TaskVO& task) {
    if (task.mState() == TaskVO::TASK_COMPLETE) return true;
    return std::any_of(task.targets.begin(), task.targets.end(),
                       [](const TaskTargetVOPtr& t) { return t && t->count > 0 && t->type >= 1 && t->type <= 24; });
}

void S_GiveUpTaskCmd::run(const TaskVOPtr& task) {
    if (!task) return;
    // The answer's callback captures only this copy, so it does not need the task record to live
    // until then.
    const int32_t id = task->id;
    if (!needsConfirmation(*task)) {
        drop(id);
        return;
    }
    boardkit::askYesNo(StringTool::replace(ClientText::get(TEXT_ASK), "{xx}", task->name), [id] { drop(id); });
}

GAME_COMMAND(S_GiveUpTaskCmd)

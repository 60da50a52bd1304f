/*
 * Helpers for the corps task replies that change a task record or the board's selection and send
 * no event; the callers announce the change themselves.
 */
#include "GameMvc/Command/task/net/CorpsTasks.h"

#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "VO/task/TaskTargetVO.h"

void CorpsTasks::setCount(TaskVO& task, int32_t count) {
    if (task.targets.empty() || !task.targets.front()) return;
    auto& target = *task.targets.front();
    target.count = count;
    // With a maximum of 10, a count of 10 or 12 completes the task, while 9 leaves even a state
    // already at 2.
    if (count >= target.maxCount) task.state = 2;
}

void CorpsTasks::forgetBoardSelection(bool onlyCorps) {
    auto board = rt::find<TaskBoardMediator>();
    if (!board || !board->hasComponent()) return;
    if (onlyCorps && !(board->selected() && board->selected()->type == 5)) return;
    board->selected1(nullptr);
}

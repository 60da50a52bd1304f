#pragma once
// What the corps task replies share: the count of a corps task's one
// target, and forgetting the task board's selection after a corps change.
#include <cstdint>

#include "VO/task/TaskVO.h"

namespace CorpsTasks {

// The first target takes the count; at its maximum the task becomes
// complete (state 2); a lower count leaves the state as it is. A task
// without targets is left alone.
void setCount(TaskVO& task, int32_t count);

// When the task board has been built and `onlyCorps` is false or its
// selected task is a corps task, the board forgets its selection without
// redrawing.
void forgetBoardSelection(bool onlyCorps);

}  // namespace CorpsTasks

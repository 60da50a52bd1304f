#pragma once

#include <string_view>
#include <vector>

#include "VO/task/TaskVO.h"
#include "tool/TxtDataToArray.h"

// The reward columns the quest table and the corps task table share.
namespace TaskRewards {

// rExp, rJp, rLq, rJt, rJtm, rCt, rEt, rGt, pFt and rHr into the ten amounts.
void setAmounts(TaskVO& task, const TxtRow& row);

// The items of the columns prefix + 1 to prefix + 4, in that order; entries
// of fewer than three pieces and unknown item ids give nothing.
std::vector<ItemVoPtr> items(const TxtRow& row, std::string_view prefix);

}  // namespace TaskRewards

#pragma once

#include <string_view>
#include <vector>

#include "VO/task/TaskVO.h"
#include "tool/TxtDataToArray.h"

// The reward columns the quest table and the corps task table share.
namespace TaskRewards {

// rExp, rJp, rLq, rJt, rJtm, rCt, rEt, rGt, pFt and rHr into the ten amounts.
void setAmounts(TaskVO& task, const TxtRow& row);

// The items of the columns prefix + 1 to prefix + 4, in that order
// (RewardItems::entry; `table` names the table in the diagnostic of an
// unknown item id).
std::vector<ItemVoPtr> items(const TxtRow& row, std::string_view prefix, std::string_view table);

}  // namespace TaskRewards

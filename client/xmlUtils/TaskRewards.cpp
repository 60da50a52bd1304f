/*
 * Fills a task record's reward amounts and builds its item rewards from one table row. Both
 * functions work only on the row they are given and keep no state.
 */
#include "xmlUtils/TaskRewards.h"

#include <string>

#include "xmlUtils/RewardItems.h"

namespace TaskRewards {

void setAmounts(TaskVO& task, const TxtRow& row) {
    task.rExp = row.integer("rExp");
    task.rJunpiao = row.integer("rJp");
    task.rLiquan = row.integer("rLq");
    task.rJintiao = row.integer("rJt");
    task.rJuntuanMoney = row.integer("rJtm");
    task.rCapacity = row.integer("rCt");
    task.rExploit = row.integer("rEt");
    task.rGift = row.integer("rGt");
    task.rPersonalFortune = row.integer("pFt");
    task.rHonor = row.integer("rHr");
}

std::vector<ItemVoPtr> items(const TxtRow& row, std::string_view prefix, std::string_view table) {
    std::vector<ItemVoPtr> list;
    for (int n = 1; n <= 4; ++n) {
        // An empty result is skipped, so list positions need not match column numbers: with items
        // only in prefix 1 and prefix 3, they come out at positions 0 and 1.
        if (auto item = RewardItems::entry(row.view(std::string(prefix) + std::to_string(n)), table)) {
            list.push_back(std::move(item));
        }
    }
    return list;
}

}  // namespace TaskRewards

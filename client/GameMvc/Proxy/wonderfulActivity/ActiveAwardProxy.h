#pragma once
// The activity degree: the player's degree, the tasks in their two groups
// (the base group, bType 1, and the high group, every other bType) and the
// reward tiers of "config/activeawardcfg.txt" with their server states.
//
// The tiers show four at a time (currentGroupAward): the cached group while
// one of its tiers is not claimed, else the first complete group of four
// (table positions 0-3, 4-7, ...) with an unclaimed tier, else the last
// four tiers of the table (not cached).
#include <cstdint>
#include <string>
#include <vector>

#include "VO/wonderfulActivity/ActiveAwardVo.h"
#include "VO/wonderfulActivity/ActiveTaskVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class ActiveAwardProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ActiveAwardProxy";
    static constexpr size_t GROUP_SIZE = 4;
    // Tasks of both groups together that the activity packets may hold.
    static inline rt::Limit taskLimit{"activity.maxTasks", 256};

    explicit ActiveAwardProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t totalActive = 0;
    std::vector<ActiveTaskVoPtr> activeTasks1;  // base group
    std::vector<ActiveTaskVoPtr> activeTasks2;  // high group
    std::vector<ActiveAwardVoPtr> activeAwards;

    // Reloads the tiers from the table and forgets the current group.
    void initAward();
    ActiveAwardVoPtr getAwardById(int32_t id) const;
    ActiveTaskVoPtr getActiveTaskById(int32_t id) const;
    // Appends to its group; false (nothing added) past the task limit.
    bool addTask(const ActiveTaskVoPtr& task);
    // The four tiers shown (fewer when the table holds fewer).
    std::vector<ActiveAwardVoPtr> currentGroupAward();
    bool hasClaimableTier() const;

private:
    std::vector<ActiveAwardVoPtr> group_;  // the cached group
};

/*
 * Keeps the activity tiers and tasks in lists that are searched from the front, and picks the
 * tiers to show. Tiers are shared pointers, so a state changed through activeAwards is seen at
 * once in the cached group. Until the tier list is filled, tier lookups give null and the shown
 * group is empty.
 */
#include "GameMvc/Proxy/wonderfulActivity/ActiveAwardProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "xmlUtils/ActiveAwardXmlUtild.h"

void ActiveAwardProxy::initAward() {
    activeAwards = ActiveAwardXmlUtild::getAllAward();
    // The cache would otherwise go on showing the former tier objects.
    group_.clear();
}

ActiveAwardVoPtr ActiveAwardProxy::getAwardById(int32_t id) const {
    for (const auto& tier : activeAwards)
        if (tier && tier->id == id) return tier;
    return nullptr;
}

ActiveTaskVoPtr ActiveAwardProxy::getActiveTaskById(int32_t id) const {
    for (const auto* group : {&activeTasks1, &activeTasks2})
        for (const auto& task : *group)
            if (task && task->id == id) return task;
    return nullptr;
}

bool ActiveAwardProxy::addTask(const ActiveTaskVoPtr& task) {
    if (!task) return false;
    // The limit counts both lists together: at 256, with 200 base and 56 high tasks, the next one
    // is refused.
    if (activeTasks1.size() + activeTasks2.size() >= taskLimit.unsignedValue()) return false;
    (task->bType == 1 ? activeTasks1 : activeTasks2).push_back(task);
    return true;
}

namespace {
bool anyUnclaimed(const std::vector<ActiveAwardVoPtr>& tiers) {
    return std::any_of(tiers.begin(), tiers.end(),
                       [](const ActiveAwardVoPtr& t) { return t && t->state != ActiveAwardVo::CLAIMED; });
}
}  // namespace

std::vector<ActiveAwardVoPtr> ActiveAwardProxy::currentGroupAward() {
    if (!group_.empty()) {
        if (anyUnclaimed(group_)) return group_;
        group_.clear();
    }
    // Steps by whole groups: with 10 tiers only starts 0 and 4 are tried, and once those eight are
    // claimed the code below returns positions 6 to 9.
    for (size_t start = 0; start + GROUP_SIZE <= activeAwards.size(); start += GROUP_SIZE) {
        std::vector<ActiveAwardVoPtr> group(activeAwards.begin() + long(start),
                                            activeAwards.begin() + long(start + GROUP_SIZE));
        if (anyUnclaimed(group)) {
            group_ = group;
            return group_;
        }
    }
    const size_t from = activeAwards.size() > GROUP_SIZE ? activeAwards.size() - GROUP_SIZE : 0;
    return {activeAwards.begin() + long(from), activeAwards.end()};
}

bool ActiveAwardProxy::hasClaimableTier() const {
    return std::any_of(activeAwards.begin(), activeAwards.end(),
                       [](const ActiveAwardVoPtr& t) { return t && t->state == ActiveAwardVo::CLAIMABLE; });
}

GAME_PROXY(ActiveAwardProxy)

#include "tool/ObjectPool.h"

#include <vector>

#include "GameLogic/ClassReset.h"

namespace {

// Pools live for the run (function-local statics), so their entries stay
// valid.
std::vector<std::function<void()>>& emptiers() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void ObjectPools::emptyAll() {
    for (const auto& empty : emptiers()) empty();
}

void ObjectPools::enlist(std::function<void()> empty) { emptiers().push_back(std::move(empty)); }

// The idle objects of every pool.
GAME_CLASS_RESET(ObjectPool, Game) { ObjectPools::emptyAll(); }

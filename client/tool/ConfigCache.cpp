#include "tool/ConfigCache.h"

#include "GameLogic/ClassReset.h"

#include <vector>

namespace ConfigCache {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void onReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetAll() {
    for (auto& reset : resets()) reset();
}

}  // namespace ConfigCache

// Everything read from the tables of the game's resource root.
GAME_CLASS_RESET(ConfigCache, Game) { ConfigCache::resetAll(); }

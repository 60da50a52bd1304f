/*
 * Keeps idle clip players in one stack per library name. getEffectMC takes from the stack and
 * builds a new player only when it is empty; recoverEffectMC halts a player before pushing it, so
 * what lies in a pool is already stopped. The name alone selects the pool, so a player must be
 * given back under the name it was fetched with.
 */
#include "tool/RAdaruVoduEffectTool.h"

#include <map>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"

namespace {

std::map<std::string, std::vector<std::shared_ptr<rt::ClipPlayer>>> pools;

std::shared_ptr<rt::ClipPlayer> newPlayer(const std::string& name) {
    auto clip =
        std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(name, RAdaruVoduEffectTool::CLASS_PREFIX + name));
    // Also reached when the skin exists but is not a movie clip. getEffectMC passes the null on,
    // so callers must check for it even after the library has loaded.
    if (!clip) return nullptr;
    auto player = rt::make<rt::ClipPlayer>(clip);
    player->setMouseEnabled(false);
    player->setMouseChildren(false);
    return player;
}

}  // namespace

std::shared_ptr<rt::ClipPlayer> RAdaruVoduEffectTool::getEffectMC(const std::string& name) {
    auto& pool = pools[name];
    if (!pool.empty()) {
        auto player = std::move(pool.back());
        pool.pop_back();
        return player;
    }
    auto loader = rt::AssetQueue::get().findLoader(name);
    if (!loader) {
        rt::trace("RAdaruVoduEffectTool: no loader named", name, "in the loader list; no effect clip");
        return nullptr;
    }
    if (!loader->completed()) {
        loader->load();
        return nullptr;
    }
    return newPlayer(name);
}

void RAdaruVoduEffectTool::recoverEffectMC(const std::string& name, const std::shared_ptr<rt::ClipPlayer>& player) {
    if (!player) return;
    player->setPaused(true);
    player->gotoAndStop(1);
    pools[name].push_back(player);
}

size_t RAdaruVoduEffectTool::pooled(const std::string& name) {
    // Uses find, not the index operator, so that asking for a count does not create an empty pool.
    auto it = pools.find(name);
    return it == pools.end() ? 0 : it->second.size();
}

GAME_CLASS_RESET(RAdaruVoduEffectTool, Game) { pools.clear(); }

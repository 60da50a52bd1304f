/*
 * Finds a loader by name or makes and starts one, so a repeated name gets the existing loader and
 * the kind and path passed with it go unused.
 */
#include "tool/fight/LateLoad.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"

std::shared_ptr<rt::AssetLoader> LateLoad::ensure(rt::AssetKind kind, const std::string& name, const std::string& path,
                                                  bool* made) {
    auto& queue = rt::AssetQueue::get();
    if (made) *made = false;
    if (auto loader = queue.findLoader(name)) return loader;
    auto loader = queue.create(kind, name, GameConst::SWF_URL + path);
    // made is still false here, so a null result is not reported as a new loader.
    if (!loader) return nullptr;
    if (made) *made = true;
    loader->load();
    queue.group(QUEUE)->add(loader);
    return loader;
}

#include "view/Item/ItemPictures.h"

#include <map>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"

namespace {

// The loaders by the address first asked for (a loader that fell back keeps
// its place under that address).
std::map<std::string, std::weak_ptr<rt::AssetLoader>>& byAddress() {
    static std::map<std::string, std::weak_ptr<rt::AssetLoader>> loaders;
    return loaders;
}

void fallBack(const std::weak_ptr<rt::AssetLoader>& weak) {
    auto loader = weak.lock();
    const std::string fallback = GameConst::IMAGE_URL + ItemPictures::FALLBACK;
    if (!loader) return;
    if (loader->url() == fallback) {
        rt::trace("ItemPictures: the stand-in picture", fallback,
                  "cannot be shown either (" + loader->errorText() + "); its cells stay empty");
        return;
    }
    rt::trace("ItemPictures:", rt::shownPath(loader->url()),
              "cannot be shown (" + loader->errorText() + "); picture 1 stands in");
    loader->setUrl(fallback);
    loader->load();
}

}  // namespace

std::shared_ptr<rt::AssetLoader> ItemPictures::loaderFor(const std::string& address) {
    auto& queue = rt::AssetQueue::get();
    auto group = queue.group(QUEUE);
    auto& slot = byAddress()[address];
    if (auto known = slot.lock(); known && group->contains(*known)) return known;
    auto loader = queue.create(rt::AssetKind::Image, "", address);
    group->add(loader);
    std::weak_ptr<rt::AssetLoader> weak = loader;
    // Tried again from the next turn, outside the failing load's own event.
    loader->addEventListener(rt::ErrorEvent::IO_ERROR,
                             [weak](rt::Event&) { rt::setTimeout([weak] { fallBack(weak); }, 0); });
    slot = loader;
    return loader;
}

// The pictures belong to the game's asset queue, which is emptied with it.
GAME_CLASS_RESET(ItemPictures, Game) { byAddress().clear(); }

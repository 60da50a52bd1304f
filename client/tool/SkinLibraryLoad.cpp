/*
 * Runs a callback once a skin library is registered, either straight away or by hooking the
 * library's loader and starting it.
 */
#include "tool/SkinLibraryLoad.h"

#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"

namespace skinload {

bool whenLoaded(const std::string& library, const std::string& who, const std::string& without,
                std::weak_ptr<void> life, std::function<void()> ready) {
    if (rt::skinLibrary(library)) {
        ready();
        return true;
    }
    auto loader = rt::AssetQueue::get().findLoader(library);
    if (!loader) {
        rt::trace(who + ": the loader list has no library " + library + "; " + without);
        return false;
    }
    // Attached before load(), so a load that finishes at once is not missed.
    loader->whenDone([library, who, without, life = std::move(life), ready = std::move(ready)](rt::AssetItem&) {
        if (life.expired()) return;
        // Being done does not mean success, so the registry is asked again.
        if (rt::skinLibrary(library)) ready();
        else rt::trace(who + ": the library " + library + " did not load; " + without);
    });
    loader->load();
    return true;
}

}  // namespace skinload

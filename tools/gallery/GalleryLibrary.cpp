/*
 * Installs the skin assets, then loads four skin libraries and registers each under the name that
 * skin lookups use.
 */
#include "GalleryLibrary.h"

#include "GallerySkins.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "view/comm/ComboListTool.h"

namespace gallery {

bool loadLibraries(const std::string& resRoot) {
    rt::installSkinAssets();
    bool ok = true;
    for (const auto& [name, file] :
         {std::pair<std::string, std::string>{ComboListTool::SKIN_LIBRARY, "skins/mainUISwf.xml"},
          {LIBRARY, LIBRARY_FILE},
          {"itemEffectSwf", "skins/itemEffectSwf.xml"},
          {"backpackSwf", "skins/backpackSwf.xml"}}) {
        std::string error;
        auto lib = rt::SkinLibrary::load(resRoot + file, &error);
        if (!lib) {
            rt::trace("gallery: cannot read", resRoot + file, error);
            // The loop goes on after a failure, so one unreadable file costs only its own skins
            // and the result still tells.
            ok = false;
            continue;
        }
        rt::registerSkinLibrary(name, lib);
    }
    return ok;
}

}  // namespace gallery

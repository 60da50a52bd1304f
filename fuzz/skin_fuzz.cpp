// Skin libraries: any document, then every class built and its children
// listed, within the depth and object limits.
#include "FuzzTarget.h"
#include "rt/core/Settings.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

FUZZ_TARGET(skin) {
    fuzz::Quiet quiet;
    // A small object limit keeps each input quick; the code paths are the
    // same as with the default.
    rt::Settings::get().set("skin.maxObjects", "2000");
    auto lib = rt::SkinLibrary::parse(fuzz::text(data, size), "fuzz/");
    if (!lib) {
        rt::Settings::get().set("skin.maxObjects", "");
        return 0;
    }
    rt::registerSkinLibrary("fuzzSwf", lib);  // instances may name it
    for (const std::string& name : lib->classNames()) {
        lib->children(name);
        if (auto obj = lib->create(name)) obj->getBounds(obj.get());
    }
    rt::clearSkinLibraries();
    rt::Settings::get().set("skin.maxObjects", "");
    return 0;
}

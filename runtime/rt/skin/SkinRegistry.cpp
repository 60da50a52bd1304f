/*
 * One process-wide map from loader name to shared library backs the functions here. createSkin
 * goes through getSkinClass and skinLibrary, so an unknown library name comes back as an empty
 * SkinClass, on which create() is still called.
 */
#include "rt/skin/SkinRegistry.h"

#include <map>

#include "rt/core/Trace.h"

namespace rt {

namespace {
// Built on the first call, so code that registers during static initialization still finds a
// constructed map.
std::map<std::string, std::shared_ptr<const SkinLibrary>>& libraries() {
    static std::map<std::string, std::shared_ptr<const SkinLibrary>> m;
    return m;
}
}  // namespace

void registerSkinLibrary(const std::string& loaderName, std::shared_ptr<const SkinLibrary> lib) {
    if (!lib) {
        unregisterSkinLibrary(loaderName);
        return;
    }
    libraries()[loaderName] = std::move(lib);
}

void unregisterSkinLibrary(const std::string& loaderName) { libraries().erase(loaderName); }

void clearSkinLibraries() { libraries().clear(); }

std::shared_ptr<const SkinLibrary> skinLibrary(const std::string& loaderName) {
    auto it = libraries().find(loaderName);
    // The caller gets its own shared_ptr, so a library it holds outlives being unregistered or
    // replaced.
    return it == libraries().end() ? nullptr : it->second;
}

std::vector<std::string> skinLibraryNames() {
    std::vector<std::string> out;
    for (auto& [name, lib] : libraries()) out.push_back(name);
    return out;
}

SkinClass getSkinClass(const std::string& library, const std::string& className) {
    auto lib = skinLibrary(library);
    if (!lib) {
        trace("skin: no skin library loaded as", library, "for the class", className);
        return {};
    }
    return lib->getClass(className);
}

std::shared_ptr<DisplayObject> createSkin(const std::string& library, const std::string& className) {
    return getSkinClass(library, className).create();
}

}  // namespace rt

#pragma once
// Loaded skin libraries by loader name, so that screens take classes by
// (library, class) without holding the loader. The asset loader registers a
// skin library when its load completes; tests register their own.
#include <memory>
#include <string>
#include <vector>

#include "rt/skin/SkinLibrary.h"

namespace rt {

// Replaces any library registered under the name; null unregisters.
void registerSkinLibrary(const std::string& loaderName, std::shared_ptr<const SkinLibrary> lib);
void unregisterSkinLibrary(const std::string& loaderName);
void clearSkinLibraries();
// The library loaded under that name, or null (no diagnostic).
std::shared_ptr<const SkinLibrary> skinLibrary(const std::string& loaderName);
std::vector<std::string> skinLibraryNames();

// The factory of a class of a loaded library. Empty, after one diagnostic
// line, when the library is not loaded or lacks the class.
SkinClass getSkinClass(const std::string& library, const std::string& className);
// A new instance of the class, or null (after the diagnostic).
std::shared_ptr<DisplayObject> createSkin(const std::string& library, const std::string& className);

}  // namespace rt

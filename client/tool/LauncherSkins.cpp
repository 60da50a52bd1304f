/*
 * Registers the launcher's skin library and passes on the result.
 */
#include "tool/LauncherSkins.h"

#include "rt/assets/SkinAssets.h"

bool LauncherSkins::ensure() { return rt::registerPackageSkinLibrary(LIBRARY, FILE); }

/*
 * Supplies the asset loader and the skin library with the functions they call to parse skins and
 * read their pictures, and registers libraries shipped with the application. installSkinAssets()
 * has to run before a skin that relies on these hooks is loaded.
 */
#include "rt/assets/SkinAssets.h"

#include "rt/assets/AssetLoader.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

namespace rt {

std::shared_ptr<BitmapData> readLocalPicture(const std::string& pathOrUrl) {
    std::string path = pathOrUrl;
    // Tested before the search for "://", which a file URL contains as well and would be refused
    // by.
    if (auto local = fileUrlToPath(pathOrUrl)) {
        path = *local;
    } else if (pathOrUrl.find("://") != std::string::npos) {
        trace("skin: pictures of a remote library must be downloaded first:", shownPath(pathOrUrl));
        return nullptr;
    }
    auto bytes = readFileBytes(path);
    if (!bytes) return nullptr;
    std::string why;
    auto bmp = AssetLoader::decodeImage(bytes->data(), bytes->size(), &why);
    if (!bmp) trace("skin: not a picture (" + why + "):", shownPath(path));
    return bmp;
}

void installSkinAssets() {
    AssetLoader::setSkinParser(
        [](const std::string& xml, const std::string& baseDir) { return SkinLibrary::parse(xml, baseDir); });
    SkinLibrary::setImageResolver(readLocalPicture);
}

bool registerPackageSkinLibrary(const std::string& name, const std::string& relativePath) {
    // A name already taken counts as success without looking at relativePath, so a second call
    // with another path changes nothing.
    if (skinLibrary(name)) return true;
    auto lib = SkinLibrary::load(joinPath(Folders::application(), relativePath));  // traces a failure
    if (!lib) return false;
    registerSkinLibrary(name, lib);
    return true;
}

}  // namespace rt

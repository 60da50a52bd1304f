#pragma once
// Connects skin libraries to the asset loader: skin loaders parse their text
// with SkinLibrary::parse, and pictures named by a library are read from
// local files (the resource root) and decoded like image loaders. The
// program calls this once at start; tests that want other behaviour install
// their own parser and resolver.
#include <memory>
#include <string>

namespace rt {

class BitmapData;

void installSkinAssets();

// A skin library shipped inside the application (below
// Folders::application()), read at once and registered under `name`, for
// the screens that show before any download. A library already registered
// under that name is kept. False (after the reader's diagnostic) when it
// cannot be read.
bool registerPackageSkinLibrary(const std::string& name, const std::string& relativePath);

// Reads a picture from a native path or "file:///" URL; null (with a
// diagnostic) for remote URLs and files that cannot be read or decoded.
std::shared_ptr<BitmapData> readLocalPicture(const std::string& pathOrUrl);

}  // namespace rt

#pragma once
// Loads the skin libraries the gallery uses below a resource folder (ending
// in '/'): the main library (the action menu's cells), the gallery's own,
// the item cell art and the bag's library.
#include <string>

namespace gallery {

// False, after a diagnostic, when one cannot be read.
bool loadLibraries(const std::string& resRoot);

}  // namespace gallery

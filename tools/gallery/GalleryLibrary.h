#pragma once
// Loads the skin libraries the gallery uses below a resource folder (ending
// in '/'): the main library (the action menu's cells) and the gallery's own.
#include <string>

namespace gallery {

// False, after a diagnostic, when one cannot be read.
bool loadLibraries(const std::string& resRoot);

}  // namespace gallery

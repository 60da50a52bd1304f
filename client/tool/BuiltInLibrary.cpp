/*
 * Parses a built-in skin text and falls back to an empty library of the same name when that fails.
 */
#include "tool/BuiltInLibrary.h"

#include "rt/core/Trace.h"

namespace BuiltInLibrary {

std::shared_ptr<const rt::SkinLibrary> parse(const std::string& text, const std::string& name) {
    std::string error;
    auto parsed = rt::SkinLibrary::parse(text, "", &error);
    if (!parsed) {
        rt::trace(name + ": the built-in library cannot be read:", error);
        // The name goes into the markup as it is, so it must not hold quotes or angle brackets.
        parsed = rt::SkinLibrary::parse("<skins name=\"" + name + "\"/>", "");
    }
    return parsed;
}

}  // namespace BuiltInLibrary

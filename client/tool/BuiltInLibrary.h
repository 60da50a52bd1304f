#pragma once
// A skin library written into the client itself, parsed once: the text of a
// document in the skin format of res/skins/. A text that cannot be read
// (a fault in the client) gives one diagnostic line and an empty library,
// so that callers get a diagnostic per missing class instead of a crash.
#include <memory>
#include <string>

#include "rt/skin/SkinLibrary.h"

namespace BuiltInLibrary {

// The parsed library, never null.
std::shared_ptr<const rt::SkinLibrary> parse(const std::string& text, const std::string& name);

}  // namespace BuiltInLibrary

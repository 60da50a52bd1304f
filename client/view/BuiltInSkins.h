#pragma once
// Skins that are part of the application itself, needed before (or
// without) any skin library from the resource folder: the two load bars,
// the alert panel that stands in when the library "alertSwf" cannot be
// loaded, and the plate of the floating system messages. They are written in the skin format of res/skins/ and parsed
// once, on first use.
#include <memory>
#include <string>

#include "rt/skin/SkinLibrary.h"

namespace BuiltInSkins {

inline constexpr const char* LOADER_BAR_SKIN = "LoaderBarSkin";        // the small load bar
inline constexpr const char* LOADER_BAR_SKIN2 = "LoaderBarSkin2";      // the start-up load bar
inline constexpr const char* ALERT_SKIN = "AlertSkin";                 // the alert panel
inline constexpr const char* SYSTEM_MSG_BOARDER = "SystemMsgBoarder";  // the plate of a floating message

// The built-in library (never null).
std::shared_ptr<const rt::SkinLibrary> library();
// A new instance of a built-in class; null (after a diagnostic) for a name
// the library lacks.
std::shared_ptr<rt::DisplayObject> create(const std::string& className);

}  // namespace BuiltInSkins

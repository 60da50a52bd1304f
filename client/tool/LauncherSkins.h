#pragma once
// The launcher's own skin library, shipped inside the application and read
// at once (before any download): the server list panel's background
// "SL_bg", its server button "SL_btn1" (text fields "sid_txt" and
// "sname_txt") and the busy spinner "SL_busy".
namespace LauncherSkins {

inline constexpr const char* LIBRARY = "launcher";
inline constexpr const char* FILE = "skins/launcher.xml";

// Reads and registers the library unless it is registered already; false
// (after a diagnostic) when it cannot be read.
bool ensure();

}  // namespace LauncherSkins

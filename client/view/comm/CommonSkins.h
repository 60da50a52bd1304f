#pragma once
// The editor-drawn skins that the widget kit itself provides, written in the
// skin format of res/skins/ and parsed once, on first use: the default skin
// of reward views (an icon clip with kind n on frame n, "numText" and
// "labelText").
#include <memory>
#include <string>

#include "rt/skin/SkinLibrary.h"

namespace CommonSkins {

inline constexpr const char* REWARD_BASE_SKIN = "RewardBaseSkin";

// The library (never null).
std::shared_ptr<const rt::SkinLibrary> library();
// A new instance of a class; null (after a diagnostic) for a name the
// library lacks.
std::shared_ptr<rt::DisplayObject> create(const std::string& className);

}  // namespace CommonSkins

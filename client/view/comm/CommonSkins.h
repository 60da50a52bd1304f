#pragma once
// The editor-drawn skins that the widget kit itself provides, in the skin
// format of res/skins/, parsed once on first use: the default skin of reward
// views (the reward icon, "numText" and "labelText").
#include <memory>
#include <string>

#include "rt/skin/SkinLibrary.h"

namespace CommonSkins {

inline constexpr const char* REWARD_BASE_SKIN = "RewardBaseSkin";

// The reward icon as a clip element of the skin format (named "icon", kind
// n on frame n: army votes, gift vouchers, gold, exploit, capacity, talent,
// item, general, honour, experience); the gallery's art uses it too. With
// `currencyPictures`, a folder beside the library that holds the currency
// pictures currency1.p to currency4.p (army votes, gift vouchers, gold,
// honour), the four currencies show them in place of their emblems.
std::string rewardIconXml(const std::string& currencyPictures = "");

// The library (never null).
std::shared_ptr<const rt::SkinLibrary> library();
// A new instance of a class; null (after a diagnostic) for a name the
// library lacks.
std::shared_ptr<rt::DisplayObject> create(const std::string& className);

}  // namespace CommonSkins

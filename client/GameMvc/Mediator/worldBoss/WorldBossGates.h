#pragma once
// What the world boss panels share: the skin library, the parts of a clip,
// the player's VIP level and gold, and the VIP gates of group "worldBoss" of
// the game settings (a "...Visible" level shows a control, an "...Open"
// level makes it usable; below it the control is greyed, its parts take no
// touches and its tooltip names the level).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace worldboss {

inline constexpr const char* LIBRARY = "worldBossUiSwf";

// The named child of a clip, one line naming `who` when it is missing.
std::shared_ptr<rt::DisplayObject> part(const std::shared_ptr<rt::DisplayObject>& clip, std::string_view name,
                                        std::string_view who);

int32_t vipLevel();
int32_t gold();
// A whole number of group "worldBoss" (0 when missing).
int32_t setting(std::string_view key);
// The player's name.
std::string ownName();

// Applies a gate to a control: shown from `visibleKey`; from `openKey` on
// enabled with the tooltip `openTip` (none when 0), below it greyed with
// the tooltip `lockedTip` ("{p0}" the level). Answers whether it is usable.
bool applyGate(rt::DisplayObject& control, std::string_view visibleKey, std::string_view openKey, uint32_t lockedTip,
               uint32_t openTip = 0);

// The time a countdown shows ("mm:ss", "hh:mm:ss" from an hour up).
std::string timeText(int32_t seconds);

}  // namespace worldboss

#pragma once
// The names of the menu bar buttons that carry badges
// ("MAIN_MENU_MSGPROMPT_CHANGE").
namespace MainMenuMsgPromptType {
inline constexpr const char* BACK = "backBtn";
inline constexpr const char* GRENADE = "grenadeBtn";
inline constexpr const char* POKER = "cardBtn";
inline constexpr const char* ARMYGROUP = "armyGroupBtn";
inline constexpr const char* MAIL = "emailBtn";
inline constexpr const char* TEAM = "teamBtn";
}  // namespace MainMenuMsgPromptType

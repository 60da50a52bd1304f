#pragma once
// Bodies of the main screen's notifications that several layers send:
// "SELF_OPEN_LV" (a tutorial step opens one feature locally),
// "START_PROGRESS" (a timed action runs the HUD's progress bar),
// "MAIN_MENU_MSGPROMPT_CHANGE" (a badge of the menu bar) and
// "CONFIRM_CONFIRM_S" (the answer to a server question). The names declare
// these types (EventConst.tsv, packet_ops.tsv); only this header defines
// them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct BoardDescriptor;  // GameLogic/GameConst/GameConst.h

// "SELF_OPEN_LV": the open index to set, and what to call once the HUD has
// followed it (at once, or when the unlock presentation is confirmed).
// "OPEN_SECRETARY_OPENUI_CMD": a feature link, its kind first, then the link
// id (a web address for kind 4); numbers or decimal texts.
using OpenUiLink = std::vector<std::variant<int32_t, std::string>>;

struct SelfOpenLvBody {
    int32_t openIndex = 0;
    std::function<void()> fun;  // may be empty
};

// "START_PROGRESS": the duration in milliseconds and the call at its end.
struct ProgressBody {
    uint32_t time = 0;
    std::function<void()> endFun;  // may be empty
};

// "MAIN_MENU_MSGPROMPT_CHANGE": the badge of the menu bar button of that
// name. A count of 0 clears it, any other count sets it (-1: something waits
// without a number). The message and the board are the senders' own notes;
// the badge does not use them.
struct MenuPromptChange {
    std::string name;
    int32_t count = 0;
    std::string message;
    const BoardDescriptor* board = nullptr;
};

// The names of the menu bar buttons that carry badges.
namespace MainMenuMsgPromptType {
inline constexpr const char* BACK = "backBtn";
inline constexpr const char* GRENADE = "grenadeBtn";
inline constexpr const char* POKER = "cardBtn";
inline constexpr const char* ARMYGROUP = "armyGroupBtn";
inline constexpr const char* MAIL = "emailBtn";
inline constexpr const char* TEAM = "teamBtn";
}  // namespace MainMenuMsgPromptType

// "CONFIRM_CONFIRM_S": the answer to the server's question `id` of kind
// `type`; op 534 sends the id, the answer and, for kind 4, the choice as one
// more byte.
struct ConfirmAnswer {
    int32_t type = 0;
    int32_t id = 0;
    bool answer = false;
    std::optional<int32_t> choice;
    bool operator==(const ConfirmAnswer&) const = default;
};

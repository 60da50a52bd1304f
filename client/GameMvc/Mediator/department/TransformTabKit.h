#pragma once
// What the two transform tabs of the technology board share: the player's
// record and army votes, a VIP level of the settings group "technology",
// the auto option by VIP level, the battle power roll, and the help bubble
// cycle and the short notice of a bubble key (BubbleDialogueTool).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "VO/GeneralVOPtr.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt
class CheckBox;
class ScrollBitmapText;

namespace transformtab {

// The player's record (null before the login) and its army votes.
PlayerVOPtr self();
int64_t votes();
// A VIP level of the settings group "technology" (0 when missing).
int32_t vipSetting(std::string_view key);

// The address of a general's big figure ("k_" + skin id + ".p"); "" for none.
std::string figureUrl(const GeneralVOPtr& general);

void setText(const std::shared_ptr<rt::TextField>& field, const std::string& text);
// Puts the part on top of its parent's children.
void toFront(const std::shared_ptr<rt::DisplayObject>& part);

// The auto option: shown from the VIP level `visibleKey`; below `openKey`
// unticked and greyed with the tip `lockedText` ("{p0}": that level), else
// enabled with the tip `openText`.
void autoOption(CheckBox& box, rt::DisplayObject& skin, std::string_view visibleKey, std::string_view openKey,
                uint32_t openText, uint32_t lockedText);

// Rolls the digits from the number shown to `to` over `seconds`.
void rollBattle(ScrollBitmapText& digits, int32_t& shown, int32_t to, double seconds);

// The bubble's texts and timings under one bubble key.
struct Bubble {
    std::string id;
    std::shared_ptr<rt::DisplayObject> tip;
    std::shared_ptr<rt::TextField> label;
    double minMs = 5000, maxMs = 10000, shownMs = 4000;
};
// After a delay drawn evenly from minMs to maxMs the bubble shows the half
// of the text before "|" or after it, alternating with `tipIndex` (which
// grows by one); shownMs later the cycle starts again. Starting it cancels
// what the key had pending.
void helpCycle(const Bubble& bubble, uint32_t text, int& tipIndex);
// The notice at once, hidden after `ms`, then the help cycle again.
void notice(const Bubble& bubble, uint32_t text, double ms, uint32_t helpText, int& tipIndex);

}  // namespace transformtab

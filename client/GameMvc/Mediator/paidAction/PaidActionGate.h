#pragma once
// The steps before a paid action (a task's finish-now and quality raise,
// the arena's, life island's, corps boss's and jackal hunt's purchases, the
// junk board's change). The VIP level gate: below `needed` an alert shows
// `message` (masked; its second button, labelled client text 2703, opens
// recharge; yes only closes). The price: "SHOW_RECHARGE_ALERT" weighs it
// against the gold (the prompt text for recharging) and, with enough gold,
// the confirmation asks (masked, with a no button, switchable off for the
// day under the confirmation index), whose yes runs the action.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace PaidActionGate {

inline constexpr uint32_t TEXT_RECHARGE = 2703;

// True when the player's VIP level reaches `needed`; otherwise shows the
// alert and gives false.
bool pass(int32_t needed, const std::string& message);
// The price prompt, then the confirmation `question` (the price already
// written in), then `yes`; `confirmIndex` is a position of
// GameConst::ALERT_NOT_POINT_INDEX.
void payAndConfirm(int32_t price, const std::string& goldText, std::string question, size_t confirmIndex,
                   std::function<void()> yes);

}  // namespace PaidActionGate

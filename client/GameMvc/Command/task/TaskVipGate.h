#pragma once
// The VIP level gate of the paid task actions (finish-now, the quality
// raise): below `needed` an alert shows `message` (masked; its second
// button, labelled client text 2703, opens recharge; yes only closes).
#include <cstdint>
#include <string>

namespace TaskVipGate {

inline constexpr uint32_t TEXT_RECHARGE = 2703;

// True when the player's VIP level reaches `needed`; otherwise shows the
// alert and gives false.
bool pass(int32_t needed, const std::string& message);

}  // namespace TaskVipGate

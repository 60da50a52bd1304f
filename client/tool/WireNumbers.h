#pragma once
// Arithmetic on the numbers of a reply. Any 32-bit value can come from the
// server, so a difference of two of them or a deadline made from one is
// taken in 64 bits (or in a double) and clamped back to the 32-bit range
// instead of overflowing.
#include <cmath>
#include <cstdint>
#include <limits>

namespace WireNumbers {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

constexpr int32_t clamped(int64_t v) { return v > kMost ? kMost : v < kLeast ? kLeast : int32_t(v); }

// What a value gained from `before` to `now` (negative for a loss), clamped.
constexpr int32_t gain(int32_t now, int32_t before) { return clamped(int64_t(now) - int64_t(before)); }

// The whole second on a run clock (seconds, never negative) `seconds` after
// `clock`: the seconds are clamped first so that the sum stays in range; a
// deadline that far off never comes.
inline int32_t deadline(int32_t seconds, double clock) {
    const double room = double(kMost) - std::ceil(clock);
    const double ahead = double(seconds) > room ? room : double(seconds);
    const double at = std::trunc(ahead + clock);
    return at < double(kLeast) ? kLeast : int32_t(at);
}

}  // namespace WireNumbers

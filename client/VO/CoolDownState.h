#pragma once
// A server cool-down as its owner holds it (the arena challenge in
// ChallengeProxy, the grenade mine in GrenadeProxy): the end on the client
// clock in whole seconds, and the server's own flag. The owner's screen
// shows the cool-down while the clock in whole seconds is below the end or
// the flag is set.
#include <cstdint>

struct CoolDownState {
    int32_t challengeCd = 0;  // the end, whole seconds of the client clock
    bool isInCd = false;

    // The end for `secondsLeft` from now: the client clock in seconds plus
    // the seconds left, the fraction cut (wrapped like a 32-bit integer).
    static int32_t endIn(int32_t secondsLeft);
    // The client clock (milliseconds since start) in whole seconds.
    static int64_t nowSeconds();

    // Stores one entry of the server.
    void set(int32_t secondsLeft, bool inCd);
    // Whether the cool-down shows now.
    bool showing() const;
};

#pragma once
// Jitters a display object around its place, every 30 ms by an offset drawn
// uniformly from [-4, 4) pixels on each axis (the runtime's random source).
//
// - shake(object, count): jitters at once and on each of `count` ticks, then
//   puts the object back and dispatches the bubbling "shake_over" from it. A
//   count of 10 lasts 300 ms, 40 lasts 1.2 s; a count below 1 counts as 1.
// - startShake / stopShake: a continuous shake of any number of objects on
//   one shared timer, until each is stopped; stopping puts it back. Starting
//   an object that already shakes continuously, or stopping one that does
//   not, does nothing.
//
// A shaking object's place is the one it had when its first running shake
// began: a shake that starts while another one (counted or continuous) still
// runs on the same object takes over that place instead of the jittered
// position, so the object always comes back exactly where it was. While a
// shake runs it owns the position; moves made by others are overwritten on
// the next tick. Shakes run on the motion runner and hold their objects
// weakly: an object that dies ends its shakes without a word.
#include <memory>

namespace rt {
class DisplayObject;
}

class ShakeEffect {
public:
    static constexpr const char* SHAKE_OVER = "shake_over";
    static constexpr double TICK_MS = 30;
    static constexpr int DEFAULT_COUNT = 10;

    static void shake(const std::shared_ptr<rt::DisplayObject>& object, int count = DEFAULT_COUNT);
    static void startShake(const std::shared_ptr<rt::DisplayObject>& object);
    static void stopShake(const std::shared_ptr<rt::DisplayObject>& object);

    // Whether the object is in the continuous shake.
    static bool isShaking(const rt::DisplayObject* object);
    // Drops every shake without putting anything back (tests; the game's
    // reset drops them with every other motion).
    static void reset();
};

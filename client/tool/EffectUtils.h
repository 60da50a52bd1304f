#pragma once
// Attention and feedback effects on any display object, all made of
// display filters that replace the object's whole filter list while they
// run (whatever writes the list last wins: a flickering button loses its
// grey look at the next step).
//
// Flicker families: a view joins a family and pulses with every other view
// of that family until it leaves. Each family is a lane of the motion runner
// with one clock that serves all its views and stops as soon as the family
// is empty.
//   1  40 ms  s = |sin(n / 7)| (n: ticks since the family last emptied):
//             a white glow of blur 2 s, strength 1, then the colours times
//             1 + 0.7 s. The program's standard attention highlight.
//   2  10 ms  a yellow glow swinging 0 .. 10.4 in steps of 0.8.
//   3  30 ms  a steady cyan rim and a cyan glow swinging 0 .. 32 by 2.
//   4  30 ms  a steady red rim and a red glow swinging 0 .. 16 by 1.
// The swing of families 2 to 4 turns once it passes a bound (the test
// follows the step, so it overshoots by one step) and keeps its phase
// across stops. Emptying family 1 view by view restarts its pulse from the
// dimmest point; stopAllFlicker keeps the phase.
//
// Views are held weakly: a view that dies leaves its family at the next
// tick, and a view that comes to lie at its address is a view of its own.
#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}

class EffectUtils {
public:
    using View = std::shared_ptr<rt::DisplayObject>;

    // A null view is ignored; a view already in the family is left alone.
    static void startFlicker(const View& view);
    static void startFlicker2(const View& view);
    static void startFlicker3(const View& view);
    static void startFlicker4(const View& view);
    // The view leaves the family with its filters cleared.
    static void stopFlicker(const View& view);
    static void stopFlicker2(const View& view);
    static void stopFlicker3(const View& view);
    static void stopFlicker4(const View& view);
    // Every view leaves with its filters cleared.
    static void stopAllFlicker();
    static void stopAllFlicker2();
    static void stopAllFlicker3();
    static void stopAllFlicker4();

    // `repeat` red pulses on a 30 ms step (v 0 .. 32 .. -2 by 2): a red rim
    // of alpha 0.5 and a red glow of blur v, strength 3 v / 30; then no
    // filters. A repeat of 0 or less ends after the first step.
    static void startRepeatFlicker1(const View& view, int repeat = 1);

    struct GlowOptions {
        uint32_t color = 0;
        int repeat = -1;  // passes after the first; -1 without end
        double blurX = 10, blurY = 10, strength = 3, alpha = 1;
        std::function<void()> callFun{};  // after the last pass (bind arguments by capture)
    };
    // interval > 0: the target's filters become one glow tweened from
    // nothing to the options over `interval` seconds and back, yoyo, and
    // removed after the last pass; interval <= 0: one steady glow.
    static void glow(const View& target, double interval, const GlowOptions& options);
    // Stops every tween of the target and takes its glow filters away.
    static void removeGlow(const View& target);

    // A white tint of 0.2 pulsing over `duration` seconds, yoyo.
    static void lighten(const View& target, double duration, int repeat = -1);
    // Tints back to normal in 0.1 s.
    static void removeLighten(const View& target);

    struct StrokeOptions {
        uint32_t color = 0xFF0000;
        double blurX = 3, blurY = 3, strength = 3, alpha = 1;
    };
    // Appends a glow outline to the target's filters.
    static void stroke(const View& target, const StrokeOptions& options);
    static void stroke(const View& target) { stroke(target, StrokeOptions{}); }
    // Takes every glow filter out (tweens go on).
    static void removeStroke(const View& target);

    // Tests: every family and repeated pulse dropped, swings back to the
    // start (the game's reset drops them with every other motion).
    static void reset();
};

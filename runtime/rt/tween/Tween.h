#pragma once
// The tween engine: moves numeric properties of any object from their value
// to an end value (`to`) or from a start value back to their value (`from`)
// over a duration, with a delay, an easing curve, repeats and callbacks.
//
// Tweens run on the frame loop: every frame of rt::Runtime updates them from
// the runtime clock, so a tween lands on its end values at the first frame
// after its end time whatever the frame rate, and tests drive them by
// advancing the manual clock.
//
//   rt::Tween::to(button, 0.5, {{"x", 120}, {"alpha", 1}},
//                 {.delay = 0.6, .ease = rt::ease::backOut,
//                  .onComplete = [] { ... }});
//
// Display objects know the properties x, y, alpha, scaleX, scaleY, scale,
// width, height and rotation by name. Any other value is reached through a
// getter/setter pair (TweenProperty::custom), with colours interpolated per
// channel (TweenProperty::color); tint and glow helpers are in TweenProps.h.
//
// Take-over: when a tween starts (after its delay), tweens of the same target
// that are already running stop driving the properties it drives; a tween
// left with no property is dropped without its completion callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/tween/Easing.h"

namespace rt {

// What a tween acts on. The key identifies the target for take-over and for
// killTweensOf; when the target is held by a shared_ptr (display objects
// always are) a tween whose target has died ends silently.
class TweenTarget {
public:
    TweenTarget() = default;
    template <class T>
    TweenTarget(const std::shared_ptr<T>& p) : key_(p.get()), life_(p), tracked_(p != nullptr) {
        if constexpr (std::is_base_of_v<DisplayObject, T>) display_ = p.get();
    }
    template <class T>
    TweenTarget(T* p) : key_(p) {
        if constexpr (std::is_base_of_v<DisplayObject, T>) {
            display_ = p;
            if (p) {
                life_ = p->weak_from_this();
                tracked_ = !life_.expired();
            }
        }
    }

    const void* key() const { return key_; }
    DisplayObject* display() const { return display_; }
    bool alive() const { return key_ && (!tracked_ || !life_.expired()); }

private:
    const void* key_ = nullptr;
    DisplayObject* display_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};

// One tweened property: a name (used for take-over) and a value, which is the
// end value of a `to` tween and the start value of a `from` tween. Without a
// getter and setter the name must be one of the display properties above.
struct TweenProperty {
    TweenProperty(std::string name, double value) : name(std::move(name)), value(value) {}

    static TweenProperty custom(std::string name, double value, std::function<double()> get,
                                std::function<void(double)> set);
    // A 0xRRGGBB colour interpolated channel by channel.
    static TweenProperty color(std::string name, uint32_t value, std::function<double()> get,
                               std::function<void(double)> set);

    std::string name;
    double value;
    std::function<double()> get;
    std::function<void(double)> set;
    bool isColor = false;
};

enum class Overwrite : uint8_t {
    Auto,  // a starting tween takes over the same properties of running ones
    None,  // tweens of one target never interfere
    All,   // creating the tween kills every other tween of its target at once
};

struct TweenOptions {
    double delay = 0;        // seconds before the tween starts
    Easing ease{};           // empty: quadratic ease-out
    int repeat = 0;          // further passes after the first; -1 repeats for ever
    bool yoyo = false;       // every other pass runs backwards
    double repeatDelay = 0;  // seconds between passes
    Overwrite overwrite = Overwrite::Auto;
    std::function<void()> onStart{};     // when the delay is over
    std::function<void()> onUpdate{};    // after every change of the values
    std::function<void()> onRepeat{};    // when a further pass begins
    std::function<void()> onComplete{};  // after the last pass; bind arguments by capture
};

namespace detail {
struct TweenState;
}

// Refers to one tween. Copies refer to the same tween; an empty handle or
// one whose tween has ended reports inactive and ignores kill().
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenState> s) : state_(std::move(s)) {}
    // True from creation until the tween completes or is killed.
    bool active() const;
    // Stops the tween where it is; no further callbacks.
    void kill();
    // Jumps to the end values (of the last pass) and runs the completion.
    void complete();
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<detail::TweenState> state_;
};

class Tween {
public:
    // Moves the properties from their present values to the given ones over
    // `seconds`. The start values are read when the tween starts, after its
    // delay. With no duration and no delay the end values are applied (and
    // onComplete called) at once.
    static TweenHandle to(TweenTarget target, double seconds, std::vector<TweenProperty> props,
                          TweenOptions options = {});
    // Sets the properties to the given values at once and moves them back
    // to the values they had over `seconds`, after the delay.
    static TweenHandle from(TweenTarget target, double seconds, std::vector<TweenProperty> props,
                            TweenOptions options = {});
    // Tweens between two given values: applies `start` at once, then moves
    // to `end`.
    static TweenHandle fromTo(TweenTarget target, double seconds, std::vector<TweenProperty> start,
                              std::vector<TweenProperty> end, TweenOptions options = {});

    // Stops every tween of the target (no callbacks). Returns how many.
    static int killTweensOf(TweenTarget target);
    static bool isTweening(TweenTarget target);
    // Stops every tween (tests call this between cases).
    static void killAll();
    static int activeCount();

    // Updates every tween from the runtime clock; the frame loop calls it.
    static void update();
};

}  // namespace rt

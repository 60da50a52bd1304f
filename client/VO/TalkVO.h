#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One line of the dialogue box: the cut-scene lines, the Morvane speaker,
// the fight's talks and the tutorial's talk steps.
class TalkVO {
public:
    std::string talk;      // markup; the first "{p0}" becomes the player's name
    std::string name;      // speaker; empty: the player
    std::string align;     // side of the portrait, name and text: "l" or "r"
    int32_t roleImg = -1;  // below 0 keeps the portrait shown; 0 the player's own
    int32_t xScale = 1;    // horizontal scale of the portrait (-1 mirrors it)
    std::string select;    // answers separated by "|"; non-empty makes the box wait
    int32_t sType = 0;     // the line's kind (TalkKind)
};

using TalkVOPtr = std::shared_ptr<TalkVO>;

// The kinds of a line; they decide the skip button and what it does.
enum TalkKind : int32_t {
    TALK_LIST = 0,      // a line of a list (the cut-scenes): skip calls back
    TALK_TUTORIAL = 1,  // a tutorial talk step: skip sends "SKIP_TALK"
    TALK_MOVIE = 2,     // a line of a scripted movie: skip sends "SKIP_TALK_MOVIE"
    TALK_FIGHT = 3,     // a talk inside a fight: skip calls back
    TALK_CHOICES = 4,   // a line with choices: no skip button
};

// What the dialogue box calls when a dialogue ends: with no choice when the
// lines ran out or were skipped, or with the choice made (0, 1, 2, or 3 for
// quit). A function without a parameter is called the same way whatever the
// end.
class TalkCallback {
public:
    using Choice = std::optional<int32_t>;
    static constexpr int32_t QUIT = 3;

    TalkCallback() = default;
    TalkCallback(std::nullptr_t) {}
    template <class F>
    requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, TalkCallback>)TalkCallback(F fn) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(fn)) return;
        }
        fn_ = [fn = std::move(fn)](Choice) mutable { fn(); };
    }
    template <class F>
    requires std::invocable<F&, Choice> &&
        (!std::invocable<F&>)&&(!std::same_as<std::decay_t<F>, TalkCallback>)TalkCallback(F fn) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(fn)) return;
        }
        fn_ = std::move(fn);
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Choice choice = std::nullopt) const {
        if (fn_) fn_(choice);
    }

private:
    std::function<void(Choice)> fn_;
};

// The body of "SHOW_TALK": one line or a list of lines and what to call
// when the dialogue ends. sType is the kind of a single line (it replaces
// the line's own when above 0; ignored for a list). The flags apply to a
// list: auto2 moves each line on the moment it is fully typed, isEffect
// fades the right portrait in, auto_ shows each line whole and moves on
// every 1500 ms.
struct TalkRequest {
    std::variant<TalkVOPtr, std::vector<TalkVOPtr>> talkkArr;
    TalkCallback callBackFun;
    int32_t sType = 0;
    bool auto_ = false;
    bool auto2 = false;
    bool isEffect = false;
};

#pragma once
// Speech bubbles that say random lines now and then over a figure. Each
// registered bubble is checked once a second (one shared 1000 ms timer,
// running while any bubble is registered) and when it reaches the stage:
//   - a bubble off the stage is skipped;
//   - a shown bubble counts one more second; at `delay` seconds it hides
//     (its text stays), otherwise, while it has no text, it gets a line;
//   - a hidden bubble, with probability `random`, gets a line, shows and
//     counts from 0.
// A new bubble is shown, so it speaks when it reaches the stage and falls
// silent at the (delay - 1)-th check after that; each later line shows for
// `delay` checks, and a silent bubble speaks again after 1 / random seconds
// on average. Lines are picked uniformly from the bubble's list (an empty
// list gives no text).
//
// The random source is the runtime's unless a test sets another.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Geometry.h"

namespace rt {
class DisplayObjectContainer;
}
class TalkComponent;

class RandomTalkTool {
public:
    static constexpr double CHECK_MS = 1000;
    static constexpr double DEFAULT_RANDOM = 0.15;

    // A new bubble at `position` in `parent`, with its tail side `type`, its
    // text at most `width` wide, each line shown `delay` seconds, speaking
    // with probability `random` per second while silent.
    static std::shared_ptr<TalkComponent> register_(std::vector<std::string> talks, rt::DisplayObjectContainer& parent,
                                                    rt::Point position, int type, double width, int delay,
                                                    double random = DEFAULT_RANDOM);
    // Destroys the bubble (it leaves its parent) and forgets it.
    static void unregister(const std::shared_ptr<TalkComponent>& bubble);

    // Whether the shared timer runs; the bubbles registered.
    static bool running();
    static size_t registered();
    // Uniform numbers in [0, 1); empty: the runtime's random source.
    static void setRandomSource(std::function<double()> source);
};

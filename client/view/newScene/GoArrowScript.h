#pragma once
// The frame script of a "go" arrow clip: frame 1 sets the pass counter to
// 0; on reaching the loop frame the counter goes up and, while it is below
// the passes, play jumps back to frame 2; on the last pass the counter
// returns to 0 and play goes on to the rest frame, which stops the clip and
// starts frame 2 again after the rest (only while the clip is visible). The
// cycle repeats for as long as the clip plays. Destroying the script ends a
// rest under way; the clip keeps its frame scripts, which hold the script
// only weakly.
#include <memory>

#include "rt/core/Timers.h"

namespace rt {
class MovieClip;
}  // namespace rt

class GoArrowScript : public std::enable_shared_from_this<GoArrowScript> {
public:
    static constexpr int PASSES = 3;
    static constexpr int REST_MS = 2000;

    // Frames count from 1.
    static std::shared_ptr<GoArrowScript> install(const std::shared_ptr<rt::MovieClip>& clip, int loopFrame,
                                                  int restFrame);
    ~GoArrowScript();

    int passes() const { return passes_; }
    bool resting() const { return restTimer_.running(); }

private:
    GoArrowScript() = default;
    void loop();
    void rest();

    std::weak_ptr<rt::MovieClip> clip_;
    int passes_ = 0;
    rt::TimerScope restTimer_;
};

#pragma once
// The timed progress bar: fills while the commander does something that
// takes a fixed time on a scene, shows the whole seconds left and calls an
// end function when the time is over. The HUD holds one for the whole
// client ("START_PROGRESS", "STOP_PROGRESS").
//
// Its skin (added at (0, 0)) has the bar "line", drawn full, and the text
// "msgText". The bar slides from its x minus its length back to its drawn
// place, and shows only inside that place. A 33 ms timer on the runtime clock ticks it: after the end time
// the bar stops (leaves the interactive layer) and the end function runs.
// A new start restarts the bar and replaces the end function, so only the
// newest one runs; stop never calls it.
#include <cstdint>
#include <functional>
#include <memory>

#include "rt/core/Timers.h"
#include "rt/display/Sprite.h"

class ProgressComponent : public rt::Sprite {
public:
    static constexpr double TICK_MS = 33;

    // Where the bar goes while it runs (the interactive layer) and what it
    // leaves at stop; without one it stays where it is.
    struct Layer {
        std::function<void(const std::shared_ptr<rt::DisplayObject>&)> add;
        std::function<void(const std::shared_ptr<rt::DisplayObject>&)> remove;
    };

    explicit ProgressComponent(std::shared_ptr<rt::DisplayObject> skin, Layer layer = {});
    ~ProgressComponent() override;

    void start(uint32_t durationMs, std::function<void()> endFun);
    void stop();
    bool running() const { return timer_.running(); }

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& bar() const { return bar_; }
    std::string secondsText() const;

private:
    void tick();
    void showSeconds();

    std::shared_ptr<rt::DisplayObject> skin_, bar_, text_;
    Layer layer_;
    double barLength_ = 0;
    double emptyX_ = 0;
    int64_t startTime_ = 0, endTime_ = 0, currentTime_ = 0;
    std::function<void()> endFun_;
    rt::Timer timer_{TICK_MS};
};

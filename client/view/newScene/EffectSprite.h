#pragma once
// A one-shot or looping effect clip of a pooled effect library
// (RAdaruVoduEffectTool): a mount transformed or levelled up, a task
// accepted or completed, an award to claim, a flag held, a room door.
//
// The construction asks the pool for a clip of the library. With one, the
// clip is added, takes the frame rate, is unpaused and plays the label
// `repeat` times (-1 for ever), and g_skin is set: callers may test it
// right after construction to see whether the effect started at once.
// Without one (the library is still loading; the pool has started its
// load) and with `delay` above 0, the pool is asked again every 50 ms of
// the runtime clock while less than `delay` ms have passed since the
// construction; a clip that arrives then starts as above, and at the first
// retry after the window the retries stop and the sprite leaves its
// parent, having shown nothing. With `delay` 0 the sprite stays empty.
//
// Each end of the label counts one play when `repeat` is above 0; the
// play that reaches `repeat` disposes the sprite. With `repeat` -1 (or 0
// and below) only the owner's dispose() ends it. dispose() stops the
// retries, takes the clip out, gives it back to its pool (paused on frame
// 1; g_skin is then null) and leaves the parent; later calls do nothing.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Sprite.h"

class EffectSprite : public rt::Sprite {
public:
    static constexpr double RETRY_MS = 50;

    explicit EffectSprite(std::string url, double frameRate = 12, std::string labelName = "run", int repeat = 1,
                          double delay = 0);
    ~EffectSprite() override;

    void dispose();

    // The effect clip; null until it is available.
    std::shared_ptr<rt::ClipPlayer> g_skin;

    const std::string& url() const { return url_; }
    int plays() const { return plays_; }
    bool disposed() const { return disposed_; }
    bool waiting() const { return retry_.running(); }

private:
    bool tryStart();
    void retry();
    void labelEnded();

    std::string url_;
    double frameRate_;
    std::string label_;
    int repeat_;
    int plays_ = 0;
    double windowEnd_;
    bool disposed_ = false;
    rt::Timer retry_{RETRY_MS};
    rt::ListenerId endListener_ = 0;
};

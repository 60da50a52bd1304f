#pragma once
// What ClipAnimation and BitmapAnimation share: the sequences, the frame
// scripts, the tick on a BasicTimer and the rules of finishing a sequence.
// The two differ only in how a frame is shown, where labels come from, and
// when "complete" is sent (FinishOrder).
//
// Ticks: one per 1000 / frameRate ms (cut toward zero; a rate below 1
// keeps the tick it had, with a diagnostic line), several in one display
// frame when the display runs slow, so every frame script of a burst runs.
// Going forward past the end frame (backward past the start frame) counts a
// pass; the pass that reaches `loops` finishes the sequence without showing
// a frame, any other starts the range again. Showing a frame runs its
// script (slot n - 1 for frame n).
//
// Finishing: `currentFrame` steps back onto the frame on show (the end
// frame going forward, the start frame going backward), the animation stops
// and the follow-on sequence, if any, is chosen at once or after its delay.
// "complete" comes after that and only without a follow-on (AfterStop), or
// first, while still playing and one frame past the range, at every finish
// (BeforeStop). A "complete" listener may take over: when it plays, stops,
// moves or chooses anything, the finish ends there.
//
// A follow-on waiting for its delay is dropped by any later call that
// plays, stops, moves or chooses (and by destory): it never starts a
// sequence over the caller's choice. It looks its name up when it starts.
//
// A label no frame carries and an undefined sequence name are the caller's
// mistakes: one diagnostic line ("找不到名称为:" + label + "的标签",
// name + "序列不存在，请先调用addSequence()"), nothing changes, and the call
// returns false.
//
// Scripts and listeners run inside a tick and may call anything, also
// destory; an animation owned by a shared pointer stays alive until its
// tick ends.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Timers.h"
#include "rt/display/Sprite.h"
#include "tool/BasicTimer.h"
#include "tool/bitmap/IAnimation.h"

class SequencedAnimation : public rt::Sprite, public IAnimation {
public:
    static constexpr int DEFAULT_FRAME_RATE = 30;
    static constexpr const char* ALL = "all";

    ~SequencedAnimation() override;

    void play() override;
    void stop() override;
    bool gotoAndPlay(const AnimationFrame& frame) override;
    bool gotoAndStop(const AnimationFrame& frame) override;
    void nextFrame() override;
    void prevFrame() override;
    int totalFrames() const override { return totalFrames_; }
    int currentFrame() const override { return currentFrame_; }
    bool isPlaying() const override { return playing_; }
    int playMode() const override;
    int frameRate() const override { return frameRate_; }
    void setFrameRate(int rate) override;

    // Defines or replaces a sequence; nothing starts.
    void addSequence(const std::string& name, int startFrame, int endFrame, int loops = 0,
                     int playMode = PlayMode::FORWARD, std::optional<std::string> nextSequence = std::nullopt,
                     int nextSequenceDelay = 0);
    // Forgets it; the current sequence plays on (it keeps its record).
    void removeSequence(const std::string& name);
    const Sequence* findSequence(const std::string& name) const;
    // The current sequence's name, or nothing.
    std::optional<std::string> sequence() const;
    // Chooses the sequence and starts it.
    bool setSequence(const std::string& name);
    // The pass limit in force; setting changes the current sequence too
    // (nothing without one).
    int loops() const { return loops_; }
    void setLoops(int loops);
    // Passes completed since the sequence was chosen or the animation last
    // stopped.
    int loopCount() const { return loopCount_; }
    // Puts the script into the frame's slot (null clears it). A label no
    // frame carries, or a frame below 1, changes nothing.
    bool addFrameScript(const AnimationFrame& frame, std::function<void()> script);
    // The script in every slot from frame 1 to totalFrames.
    void addEachFrameScript(const std::function<void()>& script);
    // The tick in ms.
    int32_t tickDelay() const { return timer_.delay(); }
    bool destroyed() const { return destroyed_; }

protected:
    enum class FinishOrder { AfterStop, BeforeStop };
    SequencedAnimation(FinishOrder order, int frameRate);

    // Defines and chooses "all" (frames 1 to total, without end, forward).
    void takeFrames(int total);
    // Stops and drops the sequences, the scripts and any waiting follow-on;
    // the subclass drops its frames.
    void releaseSequences();

    virtual void showFrameContent(int frame) = 0;
    virtual std::optional<int> frameOfLabel(const std::string& label) const = 0;

private:
    std::optional<int> resolve(const AnimationFrame& frame, bool clamp) const;
    void show(int frame);
    void start();
    void halt();
    void tick();
    void finish();
    bool choose(const std::string& name);
    // A call from outside the tick: drops a waiting follow-on and tells a
    // running finish that the caller took over.
    void touched();
    void cancelFollowOn();

    FinishOrder order_;
    std::map<std::string, Sequence> sequences_;
    std::optional<Sequence> current_;  // the record in force
    int frameRate_;
    bool playing_ = false;
    int currentFrame_ = 0;
    int startFrame_ = 0;
    int endFrame_ = 0;
    int totalFrames_ = 0;
    int loopCount_ = 0;
    int loops_ = 0;
    BasicTimer timer_;
    rt::ListenerId tickListener_ = 0;
    std::vector<std::function<void()>> scripts_;
    rt::TimerScope followOn_;
    uint64_t touches_ = 0;
    bool destroyed_ = false;
};

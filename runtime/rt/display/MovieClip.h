#pragma once
// A sprite with a timeline. Each frame lists the timeline children shown on
// it (the same instance on several frames keeps its identity, as on a
// timeline) with optional placement overrides, a label and frame actions.
// Children added by code stay above the timeline children across frames.
//
// Frame actions and frame scripts run when the playhead enters a frame,
// whether by playback or by a goto. Frame numbers count from 1; frame
// scripts are keyed by the frame index from 0, as addFrameScript takes them.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"

namespace rt {

struct FramePlacement {
    FramePlacement() = default;
    FramePlacement(std::shared_ptr<DisplayObject> obj) : object(std::move(obj)) {}  // NOLINT: implicit on purpose
    FramePlacement(std::shared_ptr<DisplayObject> obj, double px, double py) : object(std::move(obj)), x(px), y(py) {}
    std::shared_ptr<DisplayObject> object;
    // Overrides applied when the frame is entered.
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
};

struct FrameAction {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay, Dispatch };
    static FrameAction stop() { return {Kind::Stop, 0, "", false}; }
    static FrameAction play() { return {Kind::Play, 0, "", false}; }
    static FrameAction gotoAndStop(int f) { return {Kind::GotoAndStop, f, "", false}; }
    static FrameAction gotoAndStop(std::string l) { return {Kind::GotoAndStop, 0, std::move(l), false}; }
    static FrameAction gotoAndPlay(int f) { return {Kind::GotoAndPlay, f, "", false}; }
    static FrameAction gotoAndPlay(std::string l) { return {Kind::GotoAndPlay, 0, std::move(l), false}; }
    static FrameAction dispatch(std::string type, bool bubbles) {
        return {Kind::Dispatch, 0, std::move(type), bubbles};
    }
    Kind kind = Kind::Stop;
    int frame = 0;         // goto target (1-based) when label is empty
    std::string label;     // goto target label, or the event type to dispatch
    bool bubbles = false;  // for Dispatch
};

struct Frame {
    std::string label;
    std::vector<FramePlacement> placements;
    std::vector<FrameAction> actions;
};

struct FrameLabel {
    std::string name;
    int frame;  // 1-based
};

class MovieClip : public Sprite, public Playhead {
public:
    MovieClip();
    ~MovieClip() override;

    // Replaces the timeline and enters frame 1 (running its actions).
    void setFrames(std::vector<Frame> frames);
    const std::vector<Frame>& frames() const { return frames_; }

    int currentFrame() const { return current_; }
    int totalFrames() const { return std::max<int>(1, int(frames_.size())); }
    // The label of the current frame or the nearest labelled frame before it.
    std::string currentLabel() const;
    // The label of exactly the current frame, or empty.
    std::string currentFrameLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // frameIndex counts from 0; a null function removes the script.
    void addFrameScript(int frameIndex, std::function<void()> fn);

    // Called by the runtime once per stage frame.
    void advancePlayhead() override;

private:
    int frameOfLabel(const std::string& label) const;
    void enterFrame(int frame);
    void applyTimeline(int frame);
    void runActions(int frame);

    std::vector<Frame> frames_;
    std::map<int, std::function<void()>> scripts_;
    std::vector<DisplayObject*> timelineChildren_;
    int current_ = 1;
    bool playing_ = true;
    int enterDepth_ = 0;
};

}  // namespace rt

#pragma once
// Frame players that play a run of frames by labels at a frame rate of
// their own, apart from the stage's: BitmapClip shows frames cut from a
// sprite sheet, ClipPlayer drives an editor-drawn MovieClip. Both are
// containers that hold what they show.
//
// A label covers the frames from its own frame to the frame before the next
// label (or to the last frame). play(label, times) shows the label's first
// frame at once and then one frame more per 1000 / frameRate ms of the
// runtime clock, catching up on frames that a slow display frame let pass
// (at most MAX_CATCH_UP per display frame; the rest is dropped). After each
// pass over the label's frames the clip raises "label_end" (a LabelEvent
// carrying the label) and starts the next pass; after `times` passes (-1:
// without end) it stops on the label's last frame. An empty label plays
// every frame. Every play raises "label_start" (a LabelEvent carrying the
// label) once its first frame shows; a listener may play another label
// (which raises its own start) or stop the clip.
//
// playToEnd(label) plays once from the label's first frame to the last frame
// of the whole timeline (across later labels) and raises "timeline_end" (a
// LabelEvent carrying the label) there; a plain play whose pass ends on the
// timeline's last frame raises "timeline_end" after its "label_end" too.
// queue(label, times) names the label that plays when the current play has
// made its last pass (at once when the clip is not playing); one label waits
// at a time, a later queue replaces it, and play, playToEnd, stop and destroy
// drop it. The queued label plays after the end events, unless a listener
// changed the clip's course.
//
// A clip may follow another (a rider on its mount): it then shows the
// leader's frame number whenever the leader shows a frame, and plays
// nothing of its own. A paused clip keeps its frame and its clock stands
// still: time while paused does not count. destroy() stops everything,
// leaves the parent, ends following and drops the frames.
//
// A function registered for a frame runs each time the clip shows that
// frame (by playing, by a goto, or following its leader). It, and a
// listener of "label_end", may play another label, pause or destroy the
// clip; the frame step stops there.
//
// Steps fall due by the time counted since the play began (or the clip
// was last resumed), so a clip dormant under a scene that lies far out of
// view (DisplayObject::setDormant) need not be stepped: while it plays a
// label without end, and nothing would see its steps but its frame (no
// frame functions, no followers, no queued label, no listener of its ends
// on it or above it, and frames that only show a picture), it leaves the
// frame loop. It tells the frame it has reached when asked
// (currentFrame, currentLabel) and takes every step it missed, as the
// frame loop would have taken them by the latest frame, when it wakes: when
// it is no longer dormant, when any call changes its course or its rate,
// when it gains a follower or a frame function, or when a listener of its
// ends is added to it. (A listener of its ends that a container above it
// gains meanwhile hears them from then on.) The one difference: a clip
// stepped each frame drops what a stalled frame let pass beyond
// MAX_CATCH_UP steps, a dormant one takes every step.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Event.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"

namespace rt {

class LabelEvent : public EventOf<LabelEvent> {
public:
    LabelEvent(std::string type, std::string label) : EventOf(std::move(type)), label(std::move(label)) {}
    std::string label;
    static constexpr const char* LABEL_END = "label_end";
    static constexpr const char* LABEL_START = "label_start";
    static constexpr const char* TIMELINE_END = "timeline_end";
};

class LabelClip : public Sprite {
public:
    static constexpr int MAX_CATCH_UP = 60;

    ~LabelClip() override;

    double frameRate() const { return frameRate_; }
    // Frames per second (at least 0.1); the next step comes a full frame
    // length after the last one.
    void setFrameRate(double fps);

    virtual int totalFrames() const = 0;
    const std::vector<FrameLabel>& labels() const { return labels_; }
    bool hasLabel(const std::string& label) const;
    // 1-based; 0 while the clip has no frames.
    int currentFrame() const;
    // The label at or before the current frame (empty before the first).
    std::string currentLabel() const;
    // The label last played ("" for all frames).
    const std::string& playingLabel() const { return playLabel_; }
    bool isPlaying() const { return playing_; }

    // Plays the label `times` times (-1 without end). A label the clip lacks
    // writes one diagnostic line and changes nothing.
    void play(const std::string& label, int times = -1);
    // Plays once from the label (empty: frame 1) to the timeline's last
    // frame, then raises "timeline_end" and stops there. A missing label is
    // treated as play() treats it.
    void playToEnd(const std::string& label);
    // The label to play `times` times after the current play's last pass.
    void queue(const std::string& label, int times = 1);
    // The label waiting to follow ("" with hasQueued() false when none).
    bool hasQueued() const { return queued_.has_value(); }
    const std::string& queuedLabel() const;
    // Shows the frame (clamped) and stops.
    void gotoAndStop(int frame);
    void stop();

    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // Shows the leader's frames from now on (null ends following).
    void follow(const std::shared_ptr<LabelClip>& leader);

    // Runs `fn` whenever frame `frame` (from 1) is shown; one function per
    // frame, a later one replaces it; a null function removes it.
    void setFrameFunction(int frame, std::function<void()> fn);
    void clearFrameFunctions();

    // Stops, leaves the parent, ends following and drops the frames.
    void destroy();
    bool destroyed() const { return destroyed_; }

protected:
    LabelClip() = default;
    // Frame labels in frame order; a new list stops the clip.
    void setLabelList(std::vector<FrameLabel> labels);
    // Shows frame `frame` (1..totalFrames()), or nothing for 0.
    virtual void showFrame(int frame) = 0;
    // The frames go: what the subclass shows and owns.
    virtual void dropFrames() = 0;
    // Shows the frame (clamped; 0 when there are none) and tells the
    // followers.
    void enter(int frame);
    // Whether showing a frame does nothing but show its picture (no frame
    // actions, nothing added or taken away), so that a dormant clip may
    // skip the frames between.
    virtual bool framesOnlyShow() const { return false; }
    void onDormantChanged() override;
    void listenerAdded(EventType type) override;
    // A clip that dozes takes the steps it missed (and dozes on until it is
    // told to listen again); every call that changes the course starts so.
    void wake();

private:
    struct Range {
        int first = 0, last = 0;
    };
    Range rangeOf(const std::string& label) const;
    bool start(const std::string& label, Range r, int times, bool toEnd);
    void listen(bool on);
    void onFrame();
    bool step();  // false when a listener changed the clip's course
    // Nothing but the frame would see this clip's steps.
    bool quiet() const;
    // The time counted toward the next step: `offset` ms at `since`, plus
    // the time after it. Only a step, a pause and a new start of the count
    // change it, never a frame that passes, so a clip that skipped frames
    // finds the steps of those frames by the same sums.
    struct Count {
        double offset = 0, since = 0;
        bool due(double now, double length) const { return offset + (now - since) + 1e-9 >= length; }
        void consume(double length);
    };
    // Counting starts again now; what was counted up to the latest frame
    // heard stays (a pause drops the time after that frame).
    void restartCount();
    // Where every step due by `now` takes the clip: frame, passes, count.
    struct Reach {
        int frame, passes;
        Count count;
    };
    Reach reach(double now) const;
    void addFollower(LabelClip* f);
    void removeFollower(LabelClip* f);

    std::vector<FrameLabel> labels_;
    double frameRate_ = 30;
    int current_ = 0;
    std::string playLabel_;
    Range range_;
    int times_ = 0, passes_ = 0;
    bool playing_ = false, paused_ = false, destroyed_ = false, toEnd_ = false;
    struct Queued {
        std::string label;
        int times = 1;
    };
    std::optional<Queued> queued_;
    uint64_t course_ = 0;  // bumped by every play, stop and destroy
    Count count_;
    double heard_ = std::numeric_limits<double>::lowest();  // the latest frame counted
    ListenerId frameListener_ = 0;
    bool dozing_ = false;  // left the frame loop while dormant and quiet
    std::weak_ptr<DisplayObject> leader_;
    LabelClip* leaderRaw_ = nullptr;
    std::vector<LabelClip*> followers_;
    std::map<int, std::function<void()>> frameFunctions_;
};

// A bitmap clip over the frames of a sprite sheet: the frame bitmaps, the
// labels and one registration point per frame, shared with every clip of
// the same sheet. A frame shows its bitmap with the frame's point on the
// clip's origin (the bitmap at -point).
class BitmapClip : public LabelClip {
public:
    struct Sheet {
        std::vector<std::shared_ptr<BitmapData>> frames;
        std::vector<FrameLabel> labels;
        std::vector<Point> points;
    };

    BitmapClip();
    ~BitmapClip() override;

    // Shows frame 1 of the sheet, stopped (null: nothing).
    void setSheet(std::shared_ptr<const Sheet> sheet);
    const std::shared_ptr<const Sheet>& sheet() const { return sheet_; }
    int totalFrames() const override;

    // Whether destroy() disposes the frame bitmaps (true at start). Clips
    // over shared frames are told not to.
    bool disposeFramesOnDestroy() const { return disposeFrames_; }
    void setDisposeFramesOnDestroy(bool v) { disposeFrames_ = v; }

    // The bitmap showing the current frame.
    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    // Pointer hits on the frames' drawn pixels only (Bitmap::setHitByPixels).
    void setHitByPixels(bool v);

protected:
    void showFrame(int frame) override;
    void dropFrames() override;
    bool framesOnlyShow() const override { return true; }

private:
    std::shared_ptr<const Sheet> sheet_;
    std::shared_ptr<Bitmap> bitmap_;
    bool disposeFrames_ = true;
};

// Plays an editor-drawn clip at a frame rate of its own: the clip's own
// playhead is stopped and the player moves it (frame actions still run when
// a frame is entered).
class ClipPlayer : public LabelClip {
public:
    explicit ClipPlayer(std::shared_ptr<MovieClip> clip);
    const std::shared_ptr<MovieClip>& clip() const { return clip_; }
    int totalFrames() const override;

protected:
    void showFrame(int frame) override;
    void dropFrames() override;

private:
    std::shared_ptr<MovieClip> clip_;
};

}  // namespace rt

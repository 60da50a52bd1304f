/*
 * Runs a timeline whose playhead moves by playback or by a goto. Both lead to enterFrame(), which
 * sets current_, lets applyTimeline() put the frame's children in place and then lets runActions()
 * run its actions and script. Those may move the playhead again from inside the call, so
 * enterFrame() limits the nesting and runActions() stops once current_ has changed. Entering the
 * frame already shown does nothing.
 */
#include "rt/display/MovieClip.h"

#include <algorithm>

#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"

namespace rt {

MovieClip::MovieClip() { Runtime::get().registerPlayhead(this); }

MovieClip::~MovieClip() { Runtime::get().unregisterPlayhead(this); }

void MovieClip::setFrames(std::vector<Frame> frames) {
    frames_ = std::move(frames);
    current_ = 1;
    // Set before the actions run, so a stop action on frame 1 has the last word. The frame is
    // applied directly because enterFrame() would return at once with current_ already 1.
    playing_ = totalFrames() > 1;
    applyTimeline(1);
    runActions(1);
}

std::string MovieClip::currentLabel() const {
    // The minimum matters for an empty timeline, where current_ is 1 but there is no frame to
    // read.
    for (int f = std::min(current_, int(frames_.size())); f >= 1; --f)
        if (!frames_[f - 1].label.empty()) return frames_[f - 1].label;
    return {};
}

std::string MovieClip::currentFrameLabel() const {
    if (current_ >= 1 && current_ <= int(frames_.size())) return frames_[current_ - 1].label;
    return {};
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    std::vector<FrameLabel> out;
    for (size_t i = 0; i < frames_.size(); ++i)
        if (!frames_[i].label.empty()) out.push_back({frames_[i].label, int(i) + 1});
    return out;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].label == label) return int(i) + 1;
    return 0;
}

void MovieClip::gotoAndStop(int frame) {
    // Set before entering, so a play action on the target frame can start the clip again. A goto
    // to the current frame changes only this flag.
    playing_ = false;
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    enterFrame(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    if (!f) {
        trace("MovieClip: no frame labelled", label, "in", name());
        return;
    }
    gotoAndStop(f);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    int f = frameOfLabel(label);
    if (!f) {
        trace("MovieClip: no frame labelled", label, "in", name());
        return;
    }
    gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (current_ < totalFrames()) enterFrame(current_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (current_ > 1) enterFrame(current_ - 1);
}

void MovieClip::addFrameScript(int frameIndex, std::function<void()> fn) {
    if (fn) scripts_[frameIndex] = std::move(fn);
    else scripts_.erase(frameIndex);
}

void MovieClip::advancePlayhead() {
    if (!playing_ || totalFrames() <= 1) return;
    // Wraps from the last frame to the first.
    enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == current_) return;
    // Two frames whose actions jump to each other would recurse without end. Seventeen nested
    // entries are let through; the next is refused and playback stops.
    if (enterDepth_ > 16) {
        trace("MovieClip: frame actions of", name(), "keep jumping; stopped");
        playing_ = false;
        return;
    }
    // Frame actions and scripts may drop the last reference to this clip.
    auto keep = weak_from_this().lock();
    ++enterDepth_;
    current_ = frame;
    applyTimeline(frame);
    invalidate();
    runActions(frame);
    --enterDepth_;
}

void MovieClip::applyTimeline(int frame) {
    // totalFrames() reports 1 even with no frames, so frame 1 can be asked for when there is
    // nothing to index.
    if (frames_.empty()) return;
    const Frame& f = frames_[frame - 1];
    std::vector<DisplayObject*> wanted;
    for (auto& p : f.placements)
        if (p.object) wanted.push_back(p.object.get());
    // Timeline children that are not on this frame leave.
    for (DisplayObject* old : std::vector<DisplayObject*>(timelineChildren_)) {
        // A child that code has moved to another parent is left there.
        if (std::find(wanted.begin(), wanted.end(), old) == wanted.end() && old->parent() == this) removeChild(old);
    }
    // The frame's children take the bottom depths in their order.
    int depth = 0;
    for (auto& p : f.placements) {
        if (!p.object) continue;
        // A child already here is only reordered, which keeps the instance in place across frames.
        // Null placements take no depth: A, null, B gives A depth 0 and B depth 1.
        if (p.object->parent() == this) setChildIndex(p.object.get(), depth);
        else addChildAt(p.object, depth);
        // An override that is not set leaves the property as it was, including a value from an
        // earlier frame.
        if (p.x) p.object->setX(*p.x);
        if (p.y) p.object->setY(*p.y);
        if (p.scaleX) p.object->setScaleX(*p.scaleX);
        if (p.scaleY) p.object->setScaleY(*p.scaleY);
        if (p.rotation) p.object->setRotation(*p.rotation);
        if (p.alpha) p.object->setAlpha(*p.alpha);
        if (p.visible) p.object->setVisible(*p.visible);
        ++depth;
    }
    timelineChildren_ = std::move(wanted);
}

void MovieClip::runActions(int frame) {
    auto keep = weak_from_this().lock();
    int startFrame = current_;
    if (frame - 1 < int(frames_.size())) {
        // Copied because an action's listener may replace the timeline while the loop runs.
        auto actions = frames_[frame - 1].actions;
        for (auto& a : actions) {
            if (current_ != startFrame) return;  // an earlier action moved the playhead
            switch (a.kind) {
            case FrameAction::Kind::Stop: stop(); break;
            case FrameAction::Kind::Play: play(); break;
            case FrameAction::Kind::GotoAndStop: a.label.empty() ? gotoAndStop(a.frame) : gotoAndStop(a.label); break;
            case FrameAction::Kind::GotoAndPlay: a.label.empty() ? gotoAndPlay(a.frame) : gotoAndPlay(a.label); break;
            case FrameAction::Kind::Dispatch: {
                Event e(a.label, a.bubbles);
                dispatchEvent(e);
                break;
            }
            }
        }
    }
    // After a jump the target frame has already run its own actions and script, so this frame's
    // script is skipped.
    if (current_ != startFrame) return;
    // Scripts are keyed from 0, so frame 5 looks up key 4. The function is copied before the call,
    // as it may replace or remove itself.
    auto it = scripts_.find(frame - 1);
    if (it != scripts_.end()) {
        auto fn = it->second;
        fn();
    }
}

}  // namespace rt

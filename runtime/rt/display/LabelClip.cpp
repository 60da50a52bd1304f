/*
 * Moves a clip's playhead through a run of frames by counted time. A play call resolves a label to
 * a range, start() shows its first frame, and onFrame() then calls step() for each frame length
 * that has passed. Every shown frame goes through enter(), which calls the subclass's showFrame(),
 * then the followers, then the frame function. Functions and listeners may call back into the
 * clip, so start() and step() compare course_ before and after and give up when it changed.
 * listen() picks between the frame loop and dozing; calls that change the course run wake() first,
 * while the old range and rate still hold.
 */
#include "rt/display/LabelClip.h"

#include <algorithm>

#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"

namespace rt {

// ---------------------------------------------------------------- LabelClip

namespace {

EventType labelEnd() {
    static const EventType type = EventType::of(LabelEvent::LABEL_END);
    return type;
}

EventType timelineEnd() {
    static const EventType type = EventType::of(LabelEvent::TIMELINE_END);
    return type;
}

// How far the count may fall behind its start before the start moves up
// (the sums keep their precision over hours of play).
constexpr double kRebase = 60000;

}  // namespace

LabelClip::~LabelClip() {
    // Leader and follower point at each other with raw pointers, so both directions are cut here.
    // leader_ is checked first because leaderRaw_ says nothing about whether the leader still
    // lives.
    for (LabelClip* f : followers_) {
        f->leaderRaw_ = nullptr;
        f->leader_.reset();
    }
    if (leader_.lock() && leaderRaw_) leaderRaw_->removeFollower(this);
}

void LabelClip::setFrameRate(double fps) {
    // Steps missed while dozing are taken at the old rate before the new one applies.
    wake();
    frameRate_ = std::max(0.1, fps);
    listen(playing_ && !paused_ && !destroyed_);
}

bool LabelClip::hasLabel(const std::string& label) const {
    return std::any_of(labels_.begin(), labels_.end(), [&](const FrameLabel& l) { return l.name == label; });
}

// While dozing current_ is stale, so the frame is worked out from the count without changing any
// state.
int LabelClip::currentFrame() const { return dozing_ ? reach(Runtime::get().frameTime()).frame : current_; }

std::string LabelClip::currentLabel() const {
    const int frame = currentFrame();
    std::string out;
    for (const FrameLabel& l : labels_)
        if (l.frame <= frame) out = l.name;
    return out;
}

// A first of 0 means the label is missing or there are no frames. With labels a and b both on
// frame 1, c on 10 and 20 frames in total, a and b each give 1 to 9 and c gives 10 to 20. Of two
// labels with the same name the first one wins.
LabelClip::Range LabelClip::rangeOf(const std::string& label) const {
    const int total = totalFrames();
    if (total < 1) return {};
    if (label.empty()) return {1, total};
    for (size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i].name != label) continue;
        int first = std::clamp(labels_[i].frame, 1, total);
        int last = total;
        // The label runs to the frame before the next label that starts later.
        for (size_t j = i + 1; j < labels_.size(); ++j) {
            if (labels_[j].frame > first) {
                last = std::clamp(labels_[j].frame - 1, first, total);
                break;
            }
        }
        return {first, last};
    }
    return {};
}

void LabelClip::setLabelList(std::vector<FrameLabel> labels) {
    labels_ = std::move(labels);
    stop();
}

void LabelClip::play(const std::string& label, int times) {
    if (destroyed_) return;
    wake();
    Range r = rangeOf(label);
    if (r.first == 0) {
        trace("LabelClip:", shownPath(name()), "has no label", label.empty() ? "(no frames)" : label);
        return;
    }
    // Dropped only once the label is known to exist, so a failed play leaves the queue as it was.
    queued_.reset();
    start(label, r, times, false);
}

void LabelClip::playToEnd(const std::string& label) {
    if (destroyed_) return;
    wake();
    Range r = rangeOf(label);
    if (r.first == 0) {
        trace("LabelClip:", shownPath(name()), "has no label", label.empty() ? "(no frames)" : label);
        return;
    }
    queued_.reset();
    start(label, {r.first, totalFrames()}, 1, true);
}

bool LabelClip::start(const std::string& label, Range r, int times, bool toEnd) {
    ++course_;
    playLabel_ = label;
    range_ = r;
    toEnd_ = toEnd;
    // Any negative count means without end, and 0 still plays one pass.
    times_ = times < 0 ? -1 : std::max(1, times);
    passes_ = 0;
    playing_ = true;
    count_ = {0, Runtime::get().nowMs()};
    const uint64_t course = course_;
    // The whole play state is set before this call, because a frame function may start another
    // play from inside it and must not have its state overwritten afterwards.
    enter(r.first);
    if (course_ != course || destroyed_) return false;  // a frame function took the clip elsewhere
    listen(playing_ && !paused_);
    LabelEvent e(LabelEvent::LABEL_START, label);
    dispatchEvent(e);
    return course_ == course;
}

void LabelClip::queue(const std::string& label, int times) {
    if (destroyed_) return;
    if (!playing_) {
        play(label, times);
        return;
    }
    if (rangeOf(label).first == 0) {
        trace("LabelClip:", shownPath(name()), "has no label", label.empty() ? "(no frames)" : label);
        return;
    }
    wake();
    queued_ = Queued{label, times};
    listen(playing_ && !paused_);
}

const std::string& LabelClip::queuedLabel() const {
    static const std::string none;
    return queued_ ? queued_->label : none;
}

void LabelClip::gotoAndStop(int frame) {
    // Stopping first bumps course_, so a step that is under way ends instead of moving on from the
    // frame shown here.
    stop();
    enter(frame);
}

void LabelClip::stop() {
    wake();
    ++course_;
    queued_.reset();
    playing_ = false;
    listen(false);
}

void LabelClip::setPaused(bool paused) {
    if (paused_ == paused) return;
    // Missed steps must be taken while the clip still counts as running; restartCount() then moves
    // the start of the count to now.
    wake();
    paused_ = paused;
    restartCount();  // time paused does not count
    listen(playing_ && !paused_ && !destroyed_);
}

void LabelClip::follow(const std::shared_ptr<LabelClip>& leader) {
    wake();
    if (leader_.lock() && leaderRaw_) leaderRaw_->removeFollower(this);
    leader_.reset();
    leaderRaw_ = nullptr;
    if (!leader || leader.get() == this || destroyed_) return;
    // A leader that (through others) follows this clip would make a ring.
    for (const LabelClip* l = leader.get(); l; l = l->leader_.lock() ? l->leaderRaw_ : nullptr)
        if (l == this) {
            trace("LabelClip:", shownPath(name()), "cannot follow a clip that follows it");
            return;
        }
    stop();
    leader_ = leader;
    leaderRaw_ = leader.get();
    // Gaining a follower wakes the leader and puts it back in the frame loop if it was dozing, so
    // the frame read below is up to date.
    leader->addFollower(this);
    if (leader->currentFrame() > 0) enter(leader->currentFrame());
}

void LabelClip::destroy() {
    if (destroyed_) return;
    // Leaving the parent may drop the last reference while this method still runs.
    auto keep = weak_from_this().lock();
    stop();
    destroyed_ = true;
    follow(nullptr);
    // Works on a copy, since each follow(nullptr) takes an entry out of followers_.
    for (LabelClip* f : std::vector<LabelClip*>(followers_)) f->follow(nullptr);
    if (parent()) parent()->removeChild(this);
    dropFrames();
    frameFunctions_.clear();
    current_ = 0;
}

void LabelClip::setFrameFunction(int frame, std::function<void()> fn) {
    wake();
    if (fn) frameFunctions_[frame] = std::move(fn);
    else frameFunctions_.erase(frame);
    listen(playing_ && !paused_ && !destroyed_);
}

void LabelClip::clearFrameFunctions() {
    frameFunctions_.clear();
    listen(playing_ && !paused_ && !destroyed_);
}

void LabelClip::enter(int frame) {
    const int total = totalFrames();
    current_ = total < 1 ? 0 : std::clamp(frame, 1, total);
    showFrame(current_);
    // Followers show the frame before this clip's own function runs. The copy keeps the loop valid
    // when a follower's function changes followers_.
    for (LabelClip* f : std::vector<LabelClip*>(followers_)) f->enter(current_);
    if (auto it = frameFunctions_.find(current_); it != frameFunctions_.end()) {
        auto keep = weak_from_this().lock();
        auto fn = it->second;  // the function may replace or remove itself
        fn();
    }
}

// Dozing skips the frames between, so each condition rules out something that would notice a
// skipped step or the end of a pass. A play with a fixed number of passes does not qualify, as it
// has to stop on time.
bool LabelClip::quiet() const {
    return framesOnlyShow() && times_ < 0 && !toEnd_ && !queued_ && frameFunctions_.empty() && followers_.empty() &&
           !willTrigger(labelEnd()) && !willTrigger(timelineEnd());
}

void LabelClip::listen(bool on) {
    const bool doze = on && dormant() && quiet();
    // Only a clip that was neither listening nor dozing starts its count afresh. One that leaves a
    // doze keeps its count, or it would lose the part of a frame already waited.
    if (on && !frameListener_ && !dozing_) restartCount();
    dozing_ = doze;
    if (on && !doze) {
        if (!frameListener_) frameListener_ = addEventListener(EventType::ENTER_FRAME, [this](Event&) { onFrame(); });
    } else if (frameListener_) {
        removeEventListener(frameListener_);
        frameListener_ = 0;
    }
}

void LabelClip::onDormantChanged() {
    wake();
    listen(playing_ && !paused_ && !destroyed_);
}

void LabelClip::listenerAdded(EventType type) {
    if (!dozing_ || (type != labelEnd() && type != timelineEnd())) return;
    wake();
    listen(true);
}

void LabelClip::Count::consume(double length) {
    offset -= length;
    if (offset < -kRebase) {
        // Moves the start forward by what offset lacks, so offset + (now - since) stays the same:
        // offset -60010 and since 0 become 0 and 60010.
        since -= offset;
        offset = 0;
    }
}

void LabelClip::restartCount() {
    // Folds in the time up to the last heard frame. With offset 10, since 1000 and heard_ 1020, a
    // pause at 1030 leaves offset 30 and since 1030. A second call adds nothing, as heard_ now
    // lies before since.
    if (heard_ > count_.since) count_.offset += heard_ - count_.since;
    count_.since = Runtime::get().nowMs();
}

// Repeats the moves of step() without events. At 10 frames per second, on frame 4 of a range 3 to
// 5 and with 350 ms counted, three steps go to 5, 3 and 4, add one pass and leave 50 ms toward the
// next step.
LabelClip::Reach LabelClip::reach(double now) const {
    Reach r{current_, passes_, count_};
    const double length = 1000.0 / frameRate_;
    while (r.count.due(now, length)) {
        r.count.consume(length);
        if (r.frame < range_.last) {
            ++r.frame;
        } else {
            ++r.passes;
            r.frame = range_.first;
        }
    }
    return r;
}

void LabelClip::wake() {
    if (!dozing_) return;
    const double frame = Runtime::get().frameTime();
    if (frame > heard_) heard_ = frame;
    const Reach r = reach(frame);
    count_ = r.count;
    passes_ = r.passes;
    // Only the frame reached is shown; quiet() held while dozing, so nothing needed the ones
    // between.
    if (r.frame != current_) enter(r.frame);
}

void LabelClip::onFrame() {
    const double now = Runtime::get().nowMs();
    heard_ = now;
    const double length = 1000.0 / frameRate_;
    auto keep = weak_from_this().lock();
    for (int n = 0; playing_ && !paused_ && count_.due(now, length); ++n) {
        // At 30 frames per second the limit is 2000 ms of steps, so after a 5000 ms stall 60 of
        // the 150 due steps are taken and the count starts again at now.
        if (n == MAX_CATCH_UP) {
            count_ = {0, now};  // far behind (a long stall): drop the rest
            break;
        }
        count_.consume(length);
        if (!step()) break;
    }
}

bool LabelClip::step() {
    const uint64_t course = course_;
    if (current_ < range_.last) {
        enter(current_ + 1);
        return course_ == course;
    }
    ++passes_;
    const bool more = times_ < 0 || passes_ < times_;
    if (!more) {
        // Playing ends before the events go out, so a listener finds the clip stopped and a play
        // it starts is not undone here.
        playing_ = false;
        listen(false);
    }
    const std::string label = playLabel_;  // a listener may play another label
    if (!toEnd_) {
        LabelEvent e(LabelEvent::LABEL_END, label);
        dispatchEvent(e);
        if (course_ != course || destroyed_) return false;
    }
    if (range_.last == totalFrames()) {
        LabelEvent e(LabelEvent::TIMELINE_END, label);
        dispatchEvent(e);
        if (course_ != course || destroyed_) return false;
    }
    if (!more) {
        if (queued_) {
            // Taken out of queued_ first, because play() resets queued_ while it still needs the
            // label.
            Queued next = std::move(*queued_);
            queued_.reset();
            play(next.label, next.times);
        }
        return false;
    }
    enter(range_.first);
    return course_ == course;
}

void LabelClip::addFollower(LabelClip* f) {
    wake();
    followers_.push_back(f);
    listen(playing_ && !paused_ && !destroyed_);
}

void LabelClip::removeFollower(LabelClip* f) {
    std::erase(followers_, f);
    listen(playing_ && !paused_ && !destroyed_);
}

// ---------------------------------------------------------------- BitmapClip

BitmapClip::BitmapClip() : bitmap_(make<Bitmap>()) { addChild(bitmap_); }

void BitmapClip::setHitByPixels(bool v) { bitmap_->setHitByPixels(v); }

BitmapClip::~BitmapClip() = default;

void BitmapClip::setSheet(std::shared_ptr<const Sheet> sheet) {
    // Catches up against the old sheet, before its frame count and labels are replaced.
    wake();
    sheet_ = std::move(sheet);
    setLabelList(sheet_ ? sheet_->labels : std::vector<FrameLabel>{});
    // With no sheet totalFrames() is 0, so this shows frame 0, which clears the bitmap.
    enter(1);
}

int BitmapClip::totalFrames() const { return sheet_ ? int(sheet_->frames.size()) : 0; }

void BitmapClip::showFrame(int frame) {
    if (frame < 1 || !sheet_ || frame > int(sheet_->frames.size())) {
        bitmap_->setBitmapData(nullptr);
        return;
    }
    const size_t i = size_t(frame - 1);
    bitmap_->setBitmapData(sheet_->frames[i]);
    // A sheet may list fewer points than frames; the remaining frames sit at the origin.
    const Point p = i < sheet_->points.size() ? sheet_->points[i] : Point{};
    bitmap_->setPosition(-p.x, -p.y);
}

void BitmapClip::dropFrames() {
    // The bitmaps belong to the sheet, so disposing them affects every clip that shows the same
    // sheet.
    if (sheet_ && disposeFrames_)
        for (auto& f : sheet_->frames)
            if (f) f->dispose();
    sheet_.reset();
    bitmap_->setBitmapData(nullptr);
}

// ---------------------------------------------------------------- ClipPlayer

ClipPlayer::ClipPlayer(std::shared_ptr<MovieClip> clip) : clip_(std::move(clip)) {
    if (!clip_) return;
    addChild(clip_);
    clip_->stop();
    setLabelList(clip_->currentLabels());
    // The clip is already on this frame, so its goto returns early and the frame's actions do not
    // run a second time.
    enter(clip_->currentFrame());
}

int ClipPlayer::totalFrames() const { return clip_ ? clip_->totalFrames() : 0; }

void ClipPlayer::showFrame(int frame) {
    if (!clip_ || frame < 1) return;
    clip_->gotoAndStop(frame);
    clip_->stop();  // a frame action may have set it playing on its own
}

void ClipPlayer::dropFrames() {
    // A clip that has since moved to another parent is left there.
    if (clip_ && clip_->parent() == this) removeChild(clip_);
    clip_.reset();
}

}  // namespace rt

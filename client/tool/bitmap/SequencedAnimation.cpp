/*
 * Runs named frame ranges on a timer: choosing a sequence copies its record into the current state
 * and shows its opening frame, then each tick moves one frame on, starts the range again or ends
 * the sequence. Calls that play, stop, move or choose go through touched(), which cancels a
 * waiting follow-on and raises a counter that finish() compares across its "complete" event.
 * Frames reach the display through show(), whose script may re-enter these methods, so values
 * needed later are copied before calling out.
 */
#include "tool/bitmap/SequencedAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rt/core/Trace.h"

// The text is read by strtod, so "12.9" gives 12 and "1e2" gives 100, with spaces and tabs allowed
// on both sides. "3a" leaves text unread and "inf" is not finite, so both stay labels.
std::optional<int> AnimationFrame::number() const {
    if (const double* n = std::get_if<double>(&value_)) return int(std::trunc(*n));
    const std::string& text = std::get<std::string>(value_);
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (!*begin) return std::nullopt;
    char* end = nullptr;
    const double n = std::strtod(begin, &end);
    while (*end == ' ' || *end == '\t') ++end;
    if (*end || !std::isfinite(n)) return std::nullopt;
    return int(std::trunc(n));
}

std::optional<std::string> AnimationFrame::label() const {
    if (number()) return std::nullopt;
    // Only text gets here, because number() returns a value for every stored double.
    return std::get<std::string>(value_);
}

SequencedAnimation::SequencedAnimation(FinishOrder order, int frameRate)
    : order_(order), frameRate_(DEFAULT_FRAME_RATE), timer_(1000 / DEFAULT_FRAME_RATE) {
    // The timer already holds the default delay of 33 ms, so a rejected rate still leaves a usable
    // tick.
    setFrameRate(frameRate);
}

// The waiting follow-on and the tick listener both capture this, so they are removed before the
// members go.
SequencedAnimation::~SequencedAnimation() {
    cancelFollowOn();
    halt();
}

int SequencedAnimation::playMode() const { return current_ ? current_->playMode : PlayMode::FORWARD; }

std::optional<std::string> SequencedAnimation::sequence() const {
    if (!current_) return std::nullopt;
    return current_->name;
}

void SequencedAnimation::setFrameRate(int rate) {
    if (rate < 1) {
        rt::trace("SequencedAnimation: a frame rate of", rate, "cannot be played; the rate stays", frameRate_);
        return;
    }
    frameRate_ = rate;
    timer_.setDelay(1000 / rate);
}

const Sequence* SequencedAnimation::findSequence(const std::string& name) const {
    auto it = sequences_.find(name);
    return it == sequences_.end() ? nullptr : &it->second;
}

// ---- control

void SequencedAnimation::touched() {
    ++touches_;
    cancelFollowOn();
}

void SequencedAnimation::cancelFollowOn() { followOn_.stop(); }

void SequencedAnimation::start() {
    if (playing_ || destroyed_) return;
    playing_ = true;
    tickListener_ = timer_.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { tick(); });
    timer_.start();
}

// The pass count is cleared only if the animation was playing. Removing the listener here lets the
// next start() add one without doubling the ticks.
void SequencedAnimation::halt() {
    if (!playing_) return;
    playing_ = false;
    timer_.stop();
    timer_.removeEventListener(tickListener_);
    tickListener_ = 0;
    loopCount_ = 0;
}

void SequencedAnimation::play() {
    touched();
    start();
}

void SequencedAnimation::stop() {
    touched();
    halt();
}

std::optional<int> SequencedAnimation::resolve(const AnimationFrame& frame, bool clamp) const {
    if (std::optional<int> n = frame.number()) {
        if (!clamp) return n;
        // With a range of 5 to 10, 12 becomes 10 and 2 becomes 5.
        return std::max(startFrame_, std::min(endFrame_, *n));
    }
    const std::string label = *frame.label();
    if (std::optional<int> at = frameOfLabel(label)) return at;
    rt::trace("找不到名称为:" + label + "的标签");
    return std::nullopt;
}

bool SequencedAnimation::gotoAndPlay(const AnimationFrame& frame) {
    if (destroyed_ || !current_) return false;
    // Resolved before touched(), so an unknown label leaves the playback and a waiting follow-on
    // as they were.
    const std::optional<int> at = resolve(frame, true);
    if (!at) return false;
    touched();
    show(*at);
    start();
    return true;
}

bool SequencedAnimation::gotoAndStop(const AnimationFrame& frame) {
    if (destroyed_ || !current_) return false;
    const std::optional<int> at = resolve(frame, true);
    if (!at) return false;
    touched();
    // Halted before the frame is shown, so its script sees a stopped animation, and a play() from
    // that script stays in force.
    halt();
    show(*at);
    return true;
}

void SequencedAnimation::nextFrame() {
    if (destroyed_ || !current_) return;
    touched();
    halt();
    // A number always resolves, so the result can be dereferenced. On the end frame the same frame
    // is shown again and its script runs again.
    show(*resolve(currentFrame_ + 1, true));
}

void SequencedAnimation::prevFrame() {
    if (destroyed_ || !current_) return;
    touched();
    halt();
    show(*resolve(currentFrame_ - 1, true));
}

// ---- sequences

void SequencedAnimation::addSequence(const std::string& name, int startFrame, int endFrame, int loops, int playMode,
                                     std::optional<std::string> nextSequence, int nextSequenceDelay) {
    if (destroyed_) return;
    sequences_[name] =
        Sequence{name, startFrame, endFrame, loops, playMode, std::move(nextSequence), nextSequenceDelay};
}

void SequencedAnimation::removeSequence(const std::string& name) { sequences_.erase(name); }

bool SequencedAnimation::setSequence(const std::string& name) {
    if (destroyed_) return false;
    if (!findSequence(name)) {
        rt::trace(name + "序列不存在，请先调用addSequence()");
        return false;
    }
    touched();
    return choose(name);
}

bool SequencedAnimation::choose(const std::string& name) {
    const Sequence* s = findSequence(name);
    if (!s) {
        rt::trace(name + "序列不存在，请先调用addSequence()");
        return false;
    }
    // The copy lets the sequence play on when its stored entry is replaced or removed. s is not
    // used once show() runs, since a script may erase that entry.
    current_ = *s;
    startFrame_ = s->startFrame;
    endFrame_ = s->endFrame;
    currentFrame_ = startFrame_;
    loopCount_ = 0;
    loops_ = s->loops;
    show(current_->playMode == PlayMode::FORWARD ? startFrame_ : endFrame_);
    // Does nothing if the timer already runs, or if the script of the frame just shown destroyed
    // the animation.
    start();
    return true;
}

void SequencedAnimation::setLoops(int loops) {
    if (!current_) return;
    current_->loops = loops;
    // The stored entry changes too, so choosing the sequence again keeps the new limit; an entry
    // removed meanwhile is not brought back.
    if (auto it = sequences_.find(current_->name); it != sequences_.end()) it->second.loops = loops;
    loops_ = loops;
}

void SequencedAnimation::takeFrames(int total) {
    totalFrames_ = total;
    addSequence(ALL, 1, total);
    touched();
    choose(ALL);
}

void SequencedAnimation::releaseSequences() {
    touched();
    halt();
    destroyed_ = true;
    sequences_.clear();
    current_.reset();
    scripts_.clear();
}

// ---- scripts

bool SequencedAnimation::addFrameScript(const AnimationFrame& frame, std::function<void()> script) {
    if (destroyed_) return false;
    // Not clamped, so a script can be set for a frame outside the current sequence; frame 5 uses
    // slot 4 and grows the list to five slots if it is shorter.
    const std::optional<int> at = resolve(frame, false);
    if (!at) return false;
    if (*at < 1) {
        rt::trace("SequencedAnimation: no frame", *at, "for a frame script; frames count from 1");
        return false;
    }
    if (scripts_.size() < size_t(*at)) scripts_.resize(size_t(*at));
    scripts_[size_t(*at) - 1] = std::move(script);
    return true;
}

void SequencedAnimation::addEachFrameScript(const std::function<void()>& script) {
    if (destroyed_ || totalFrames_ < 1) return;
    if (scripts_.size() < size_t(totalFrames_)) scripts_.resize(size_t(totalFrames_));
    // Slots beyond totalFrames_ keep the scripts they had.
    std::fill(scripts_.begin(), scripts_.begin() + totalFrames_, script);
}

// ---- frames and ticks

void SequencedAnimation::show(int frame) {
    // Set first, so that the script reads the new frame from currentFrame().
    currentFrame_ = frame;
    showFrameContent(frame);
    if (frame < 1 || size_t(frame) > scripts_.size() || !scripts_[size_t(frame) - 1]) return;
    // A copy: the script may clear or replace its own slot.
    std::function<void()> script = scripts_[size_t(frame) - 1];
    script();
}

void SequencedAnimation::tick() {
    if (!current_ || destroyed_) return;
    const auto keep = weak_from_this().lock();  // a script may drop the last owner
    const int mode = playMode();
    int next = currentFrame_;
    // Any other mode shows the same frame again and counts no pass.
    if (mode == PlayMode::FORWARD || mode == PlayMode::BACKWARD) {
        const bool forward = mode == PlayMode::FORWARD;
        next += forward ? 1 : -1;
        if (forward ? next > endFrame_ : next < startFrame_) {
            // Range 1 to 3 going forward with a limit of 2: the step from 3 to 4 makes the count 1
            // and restarts at 1; the next such step makes it 2 and finishes. The count is at least
            // 1 when compared, so a limit of 0 or less never matches.
            ++loopCount_;
            if (loopCount_ == loops_) {
                currentFrame_ = next;
                finish();
                return;
            }
            next = forward ? startFrame_ : endFrame_;
        }
    }
    show(next);
}

void SequencedAnimation::finish() {
    // These are copied up front because a "complete" listener may choose another sequence or
    // destroy the animation, which changes or clears current_.
    const int mode = current_->playMode;
    const std::optional<std::string> follow = current_->nextSequence;
    const int delay = current_->nextSequenceDelay;

    if (order_ == FinishOrder::BeforeStop) {
        const uint64_t touches = touches_;
        rt::Event complete(rt::Event::COMPLETE);
        dispatchEvent(complete);
        if (destroyed_ || touches != touches_) return;  // the listener took over
    }
    currentFrame_ = mode == PlayMode::BACKWARD ? startFrame_ : endFrame_;
    // Comes before choose(), whose start() would otherwise return early and leave the old timer
    // run going.
    halt();
    if (follow) {
        if (delay <= 0) {
            choose(*follow);
        } else {
            const std::string name = *follow;
            // The sequence may have been removed during the delay; choose() then traces the name
            // and the animation stays stopped.
            followOn_.after(delay, [this, name] {
                const auto keep = weak_from_this().lock();
                if (!destroyed_) choose(name);
            });
        }
        return;
    }
    if (order_ == FinishOrder::AfterStop) {
        rt::Event complete(rt::Event::COMPLETE);
        dispatchEvent(complete);
    }
}

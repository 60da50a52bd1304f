/*
 * Chains labels on one clip by starting the next entry when a play ends. hear() must follow each
 * change to the waiting list, as it matches the listener to whether something waits.
 */
#include "view/newScene/LabelQueue.h"

LabelQueue::~LabelQueue() { bind(nullptr); }

void LabelQueue::bind(const std::shared_ptr<rt::LabelClip>& clip) {
    waiting_.clear();
    // Runs before clip_ changes, so the listener comes off the clip it was added to.
    hear();
    clip_ = clip;
}

void LabelQueue::clear() {
    waiting_.clear();
    hear();
}

void LabelQueue::play(const std::string& label, int times) {
    clear();
    if (auto c = clip_.lock()) c->play(label, times);
}

void LabelQueue::queue(const std::string& label, int times, double frameRate) {
    auto c = clip_.lock();
    if (!c || c->destroyed()) return;
    waiting_.push_back({label, times, frameRate});
    hear();
    if (!c->isPlaying()) next(*c);
}

void LabelQueue::next(rt::LabelClip& clip) {
    if (waiting_.empty() || clip.destroyed()) return;
    Entry e = std::move(waiting_.front());
    waiting_.pop_front();
    // Taking out the last entry also drops the listener, before the new label starts.
    hear();
    if (e.frameRate > 0) clip.setFrameRate(e.frameRate);
    clip.play(e.label, e.times);
}

void LabelQueue::hear() {
    auto clip = clip_.lock();
    const bool wanted = clip && !waiting_.empty();
    if (!wanted && listener_) {
        if (clip) clip->removeEventListener(listener_);
        listener_ = 0;
    } else if (wanted && !listener_) {
        rt::LabelClip* raw = clip.get();
        listener_ = clip->addEventListener(rt::LabelEvent::LABEL_END, [this, raw](rt::Event&) {
            // The event comes after every pass, so a clip still playing has passes left.
            if (!raw->isPlaying()) next(*raw);
        });
    }
}

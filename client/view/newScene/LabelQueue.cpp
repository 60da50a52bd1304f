#include "view/newScene/LabelQueue.h"

LabelQueue::~LabelQueue() { bind(nullptr); }

void LabelQueue::bind(const std::shared_ptr<rt::LabelClip>& clip) {
    if (auto old = clip_.lock(); old && listener_) old->removeEventListener(listener_);
    listener_ = 0;
    waiting_.clear();
    clip_ = clip;
    if (!clip) return;
    rt::LabelClip* raw = clip.get();
    listener_ = clip->addEventListener(rt::LabelEvent::LABEL_END, [this, raw](rt::Event&) {
        if (!raw->isPlaying()) next(*raw);
    });
}

void LabelQueue::play(const std::string& label, int times) {
    waiting_.clear();
    if (auto c = clip_.lock()) c->play(label, times);
}

void LabelQueue::queue(const std::string& label, int times, double frameRate) {
    auto c = clip_.lock();
    if (!c || c->destroyed()) return;
    waiting_.push_back({label, times, frameRate});
    if (!c->isPlaying()) next(*c);
}

void LabelQueue::next(rt::LabelClip& clip) {
    if (waiting_.empty() || clip.destroyed()) return;
    Entry e = std::move(waiting_.front());
    waiting_.pop_front();
    if (e.frameRate > 0) clip.setFrameRate(e.frameRate);
    clip.play(e.label, e.times);
}

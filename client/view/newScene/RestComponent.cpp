/*
 * Shows resting time and gained experience on a skin, and takes the skin's clip out of the frame
 * loop while it stands still. start() and the timer's ticks lead to showTime(), while play() and
 * stop() handle just the animation.
 */
#include "view/newScene/RestComponent.h"

#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/TimeTool.h"

namespace {
constexpr const char* kGap = "    ";
}

// clip_ is cast from skin_, so skin_ must stay declared before it.
RestComponent::RestComponent(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : skin_(std::move(skin)),
      clip_(std::dynamic_pointer_cast<rt::MovieClip>(skin_)),
      timer_(std::make_unique<rt::Timer>(1000)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (skin_) {
        addChild(skin_);
        timeLabel_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("timeLabel"));
        expLabel_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("expLabel"));
    }
    timer_->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { showTime(); });
    if (clip_ && !clip_->isPlaying()) clipInFrameLoop(false);
}

// The clip goes back into the loop before it dies, as it was made.
RestComponent::~RestComponent() { clipInFrameLoop(true); }

void RestComponent::clipInFrameLoop(bool in) {
    // The flag keeps registering and unregistering paired, however often play() or stop() is
    // called.
    if (!clip_ || in == clipInFrameLoop_) return;
    clipInFrameLoop_ = in;
    if (in) rt::Runtime::get().registerPlayhead(clip_.get());
    else rt::Runtime::get().unregisterPlayhead(clip_.get());
}

void RestComponent::setExp(uint32_t amount) {
    totalExp_ += amount;
    // An amount of 0 just refreshes the label, which Role::startRest() uses to show a fresh total.
    if (expLabel_) expLabel_->setText(ClientText::get(798) + kGap + std::to_string(totalExp_));
}

void RestComponent::start() {
    timer_->reset();
    timer_->start();
    showTime();
}

void RestComponent::stopTimer() {
    timer_->stop();
    // The labels keep their last text until they are next written.
    totalExp_ = 0;
}

int RestComponent::elapsedSeconds() const { return timer_->currentCount(); }

void RestComponent::showTime() {
    // The timer ticks once a second, so its count is the number of seconds.
    if (timeLabel_) timeLabel_->setText(ClientText::get(797) + kGap + TimeTool::getTimeStr4(timer_->currentCount()));
}

void RestComponent::play() {
    if (!clip_) return;
    // Back in the loop before playing, as the loop is what moves the clip on.
    clipInFrameLoop(true);
    clip_->play();
}

void RestComponent::stop() {
    if (!clip_) return;
    clip_->stop();
    clipInFrameLoop(false);
}

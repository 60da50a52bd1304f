/*
 * Plays sequences over a movie clip held as a child: the clip is kept stopped and moved to
 * whichever frame the base class asks for, and its own labels serve as the sequence labels.
 */
#include "tool/bitmap/ClipAnimation.h"

ClipAnimation::ClipAnimation(std::shared_ptr<rt::MovieClip> clip, int frameRate)
    : SequencedAnimation(FinishOrder::AfterStop, frameRate) {
    setClip(std::move(clip));
}

void ClipAnimation::setClip(std::shared_ptr<rt::MovieClip> clip) {
    if (!clip || destroyed()) return;
    if (clip_ && clip_ != clip) removeChild(clip_);
    clip_ = std::move(clip);
    // The clip must not run by itself, since showFrameContent sets its frame.
    clip_->stop();
    addChild(clip_);
    takeFrames(clip_->totalFrames());
}

void ClipAnimation::showFrameContent(int frame) {
    if (!clip_) return;
    clip_->gotoAndStop(frame);
    clip_->stop();  // a frame action of the clip may have played it
}

std::optional<int> ClipAnimation::frameOfLabel(const std::string& label) const {
    if (!clip_) return std::nullopt;
    // The first label with the name wins.
    for (const rt::FrameLabel& l : clip_->currentLabels())
        if (l.name == label) return l.frame;
    return std::nullopt;
}

void ClipAnimation::destory() {
    releaseSequences();
    if (clip_) removeChild(clip_);
    clip_.reset();
}

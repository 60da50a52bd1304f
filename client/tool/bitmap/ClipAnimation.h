#pragma once
// A frame animation of an editor-drawn clip: the clip is its child, kept
// halted, and moved to each frame the animation shows. Labels are the
// clip's frame labels (the first one of the name). "complete" comes after
// a finished sequence has stopped, and only when no follow-on sequence is
// named. Given a clip, the animation plays the sequence "all" at once.
//
// destory takes the clip out of the animation and drops it, the sequences
// and every script.
#include <memory>

#include "rt/display/MovieClip.h"
#include "tool/bitmap/SequencedAnimation.h"

class ClipAnimation : public SequencedAnimation {
public:
    explicit ClipAnimation(std::shared_ptr<rt::MovieClip> clip = nullptr, int frameRate = DEFAULT_FRAME_RATE);

    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
    // Defines and chooses "all" over the clip's frames; adds the clip as the
    // child. A null clip changes nothing.
    void setClip(std::shared_ptr<rt::MovieClip> clip);

    void destory() override;

protected:
    void showFrameContent(int frame) override;
    std::optional<int> frameOfLabel(const std::string& label) const override;

private:
    std::shared_ptr<rt::MovieClip> clip_;
};

#pragma once
// A frame animation of a list of frame pictures (BitmapUtil::trim or
// cutBitmapData, or a role sheet): one bitmap child shows the picture of
// the frame on show at (-offsetX, -offsetY). Labels are the frames' own
// (the first frame that carries the label). "complete" comes at every
// finish, before the animation steps back and stops. Given frames, the
// animation plays the sequence "all" at once.
//
// The frames are shared, never copied: the animation only holds
// references. destory lets go of the picture on show, the bitmap child, the
// frames, the sequences and every script; the pictures themselves are freed
// by whoever else holds them last (a sheet cache keeps its own).
#include <memory>
#include <vector>

#include "rt/display/Bitmap.h"
#include "tool/bitmap/BitmapFrameInfo.h"
#include "tool/bitmap/SequencedAnimation.h"

class BitmapAnimation : public SequencedAnimation {
public:
    explicit BitmapAnimation(std::vector<BitmapFrameInfo> frames = {}, int frameRate = DEFAULT_FRAME_RATE);

    const std::vector<BitmapFrameInfo>& frames() const { return frames_; }
    // Defines and chooses "all" over the frames. An empty list changes
    // nothing.
    void setFrames(std::vector<BitmapFrameInfo> frames);
    bool smothing() const;
    void setSmothing(bool on);
    // The bitmap child (null after destory).
    const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }

    void destory() override;

protected:
    void showFrameContent(int frame) override;
    std::optional<int> frameOfLabel(const std::string& label) const override;

private:
    std::vector<BitmapFrameInfo> frames_;
    std::shared_ptr<rt::Bitmap> bitmap_;
};

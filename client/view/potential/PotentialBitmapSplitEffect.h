#pragma once
// The picture of a gene node split in two: at construction the picture is
// drawn into a transparent bitmap of its size and cut into a left and a
// right half, each the width divided by two and truncated; the right half
// starts at that offset (the picture's bounds are the effect's origin;
// the owner places it). `open` slides the halves apart (the left one to
// minus its width, the right one to twice its width), `reset` back to 0 and
// the half width, each in 0.5 s and each first stopping the earlier moves.
#include <functional>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"

class PotentialBitmapSplitEffect : public rt::Sprite {
public:
    static constexpr double MOVE_S = 0.5;

    explicit PotentialBitmapSplitEffect(const rt::DisplayObject& picture);
    ~PotentialBitmapSplitEffect() override;

    void open();
    // `done` runs when the halves are back.
    void reset(std::function<void()> done = {});

    int half() const { return half_; }
    const std::shared_ptr<rt::Bitmap>& left() const { return left_; }
    const std::shared_ptr<rt::Bitmap>& right() const { return right_; }

private:
    void stopMoves();

    std::shared_ptr<rt::Bitmap> left_, right_;
    int half_ = 0;
};

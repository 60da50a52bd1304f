#pragma once
// Numbers shown by digit clips drawn in the editor: frame n + 1 of a digit
// clip shows the digit n.
//
// NumberComponent (not displayed itself) works on a skin whose children
// "bit0", "bit1", ... (until a name is missing) are the digit clips, at the
// places the editor gave them, "bit0" leftmost. Writing `num` shows the
// decimal digits of its absolute value from the left, one clip each; clips
// not needed leave the skin; a number with more digits than clips shows its
// leftmost digits. No sign is shown.
//
// HpNumberComponent holds its skin at its own origin: nine red digit clips
// "cell0".."cell8" for negative values, nine green "gcell0".."gcell8" for
// zero and positive ones, and the sign clip "denotation" (frame 1 minus,
// frame 2 plus). width() is the right edge of the last digit shown, not the
// skin's size, so that callers can centre the number.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"

class NumberComponent {
public:
    explicit NumberComponent(std::shared_ptr<rt::DisplayObjectContainer> skin);

    int64_t num() const { return num_; }
    void setNum(int64_t value);
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::vector<std::shared_ptr<rt::MovieClip>> bits_;
    int64_t num_ = 0;
};

class HpNumberComponent : public rt::Sprite {
public:
    static constexpr int CELLS = 9;

    explicit HpNumberComponent(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void setNum(int64_t value);
    // The width of the value shown by the last setNum (hides the bounds
    // width on purpose).
    double width() const { return shownWidth_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::vector<std::shared_ptr<rt::MovieClip>> red_, green_;
    std::shared_ptr<rt::MovieClip> sign_;
    double shownWidth_ = 0;
};

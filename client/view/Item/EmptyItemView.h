#pragma once
// A closed grid of the bag: LOCK shows the lock picture "GridLock"; the
// next grid to open (COUNT_DOWN) shows "GridCountDown" and above it
// "GridCountDownMask" under a sector mask, which changeMask opens as a pie
// of the given angle (clockwise from twelve o'clock, radius 60 about
// (29, 29)); the mask starts empty. The pictures come from the bag library
// "backpackSwf" and are shared by all empty cells. The bag panel sets
// gridIndex, the tooltips and the taps.
#include <cstdint>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "view/layout/GridItemView.h"

class EmptyItemView : public GridItemView {
public:
    static constexpr const char* LIBRARY = "backpackSwf";
    static constexpr int32_t NONE = -1;
    static constexpr int32_t LOCK = 0;
    static constexpr int32_t COUNT_DOWN = 1;

    EmptyItemView();

    int32_t state() const { return state_; }
    void setState(int32_t state);
    uint32_t gridIndex = 0;  // the bag grid, counted from 0

    // Reveals that many degrees (0 to 360) of the mask picture.
    void changeMask(double angle);

    // The picture shown for the state (null for none) and the mask layer.
    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<rt::Bitmap>& maskPicture() const { return maskPicture_; }
    const std::shared_ptr<rt::Sprite>& sector() const { return sector_; }

private:
    int32_t state_ = NONE;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<rt::Bitmap> maskPicture_;
    std::shared_ptr<rt::Sprite> sector_;
};

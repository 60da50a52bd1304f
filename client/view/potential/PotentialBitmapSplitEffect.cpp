/*
 * Copies a display object into a bitmap once and shows it as two halves that slide by tweens.
 * Later changes to the source picture do not reach the halves. Both slides go through stopMoves
 * first, so a half has one target at a time.
 */
#include "view/potential/PotentialBitmapSplitEffect.h"

#include <algorithm>

#include "rt/display/BitmapData.h"
#include "rt/tween/Tween.h"

namespace {

std::shared_ptr<rt::BitmapData> part(const rt::BitmapData& whole, int x, int w) {
    auto out = std::make_shared<rt::BitmapData>(std::max(w, 1), std::max(whole.height(), 1), true, 0);
    out->copyPixels(whole, {double(x), 0, double(w), double(whole.height())}, {0, 0});
    return out;
}

}  // namespace

PotentialBitmapSplitEffect::PotentialBitmapSplitEffect(const rt::DisplayObject& picture) {
    const rt::Rect bounds = picture.getBounds(&picture);
    // An empty picture gives half width 0, yet the bitmaps keep at least one transparent pixel.
    const int w = std::max(0, int(bounds.width)), h = std::max(0, int(bounds.height));
    rt::BitmapData whole(std::max(w, 1), std::max(h, 1), true, 0);
    if (w > 0 && h > 0) whole.draw(picture, rt::Matrix::translation(-bounds.x, -bounds.y));
    half_ = w / 2;
    left_ = rt::make<rt::Bitmap>(part(whole, 0, half_));
    // A width of 97 gives columns 0 to 47 and 48 to 95.
    right_ = rt::make<rt::Bitmap>(part(whole, half_, half_));
    right_->setX(half_);
    addChild(left_);
    addChild(right_);
}

PotentialBitmapSplitEffect::~PotentialBitmapSplitEffect() { stopMoves(); }

void PotentialBitmapSplitEffect::stopMoves() {
    rt::Tween::killTweensOf(left_);
    rt::Tween::killTweensOf(right_);
}

void PotentialBitmapSplitEffect::open() {
    stopMoves();
    rt::Tween::to(left_, MOVE_S, {{"x", -double(half_)}});
    rt::Tween::to(right_, MOVE_S, {{"x", 2.0 * half_}});
}

void PotentialBitmapSplitEffect::reset(std::function<void()> done) {
    stopMoves();
    rt::Tween::to(left_, MOVE_S, {{"x", 0}});
    // The callback hangs on one half only, so it runs once per finished slide.
    rt::Tween::to(right_, MOVE_S, {{"x", double(half_)}}, {.onComplete = std::move(done)});
}

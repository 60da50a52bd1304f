/*
 * Shows one picture of a frame list at a time through a single bitmap child; the base class holds
 * the sequences, and the overrides here supply the picture and the label lookup.
 */
#include "tool/bitmap/BitmapAnimation.h"

BitmapAnimation::BitmapAnimation(std::vector<BitmapFrameInfo> frames, int frameRate)
    : SequencedAnimation(FinishOrder::BeforeStop, frameRate), bitmap_(rt::make<rt::Bitmap>()) {
    addChild(bitmap_);
    setFrames(std::move(frames));
}

void BitmapAnimation::setFrames(std::vector<BitmapFrameInfo> frames) {
    if (frames.empty() || destroyed()) return;
    frames_ = std::move(frames);
    // The list must be stored before this call, because showFrameContent and frameOfLabel read
    // frames_.
    takeFrames(int(frames_.size()));
}

bool BitmapAnimation::smothing() const { return bitmap_ && bitmap_->smoothing(); }

void BitmapAnimation::setSmothing(bool on) {
    if (bitmap_) bitmap_->setSmoothing(on);
}

void BitmapAnimation::showFrameContent(int frame) {
    if (!bitmap_) return;
    if (frame < 1 || size_t(frame) > frames_.size()) {
        bitmap_->setBitmapData(nullptr);  // a sequence reaching past the frames shows nothing there
        return;
    }
    // Frame numbers count from 1, so frame 3 reads frames_[2].
    const BitmapFrameInfo& f = frames_[size_t(frame) - 1];
    bitmap_->setBitmapData(f.bitmapData);
    bitmap_->setX(-f.offsetX);
    bitmap_->setY(-f.offsetY);
}

std::optional<int> BitmapAnimation::frameOfLabel(const std::string& label) const {
    for (size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].label == label) return int(i) + 1;
    return std::nullopt;
}

void BitmapAnimation::destory() {
    releaseSequences();
    if (bitmap_) {
        bitmap_->setBitmapData(nullptr);
        removeChild(bitmap_);
    }
    // From here on the null checks in showFrameContent, smothing and setSmothing turn those calls
    // into no-ops.
    bitmap_.reset();
    frames_.clear();
}

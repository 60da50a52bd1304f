#pragma once
#include <memory>

#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

namespace rt {

// Shows a BitmapData. Like a shape it takes no pointer input of its own.
// Its pointer hits cover its whole rectangle, or with hitByPixels only its
// drawn pixels (alpha above 0), so a figure on a sheet frame lets taps
// beside its outline through to what lies below.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : DisplayObject(DrawKind::Bitmap), data_(std::move(data)), smoothing_(smoothing) {}
    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d) {
        data_ = std::move(d);
        invalidate();
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) {
        smoothing_ = s;
        invalidate();
    }
    Rect contentBounds() const override { return data_ ? data_->rect() : Rect{}; }
    bool hitByPixels() const { return hitByPixels_; }
    void setHitByPixels(bool v) { hitByPixels_ = v; }
    bool hitTestOwn(Point local, bool shapeFlag) const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
    bool hitByPixels_ = false;
};

}  // namespace rt

#pragma once
#include <optional>

#include "rt/display/DisplayObject.h"
#include "rt/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() : DisplayObjectContainer(DrawKind::Sprite), graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitTestOwn(Point local, bool shapeFlag) const override { return graphics_.hitTest(local, shapeFlag); }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // A sprite whose shape stands in for this one's in pointer hit tests.
    const std::shared_ptr<Sprite>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<Sprite> s) { hitArea_ = std::move(s); }

    // Follows the pointer until stopDrag(), optionally kept inside bounds
    // (in the parent's space).
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    std::shared_ptr<Sprite> hitArea_;
};

}  // namespace rt

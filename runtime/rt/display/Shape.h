#pragma once
#include "rt/display/DisplayObject.h"
#include "rt/display/Graphics.h"

namespace rt {

// Vector drawing without children; takes no pointer input of its own (hits
// on it count for the nearest interactive ancestor).
class Shape : public DisplayObject {
public:
    Shape() : DisplayObject(DrawKind::Shape), graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitTestOwn(Point local, bool shapeFlag) const override { return graphics_.hitTest(local, shapeFlag); }

private:
    Graphics graphics_;
};

}  // namespace rt

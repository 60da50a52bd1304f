/*
 * Decides a bitmap's own hits, by pixel alpha or else by the base class's rectangle.
 */
#include "rt/display/Bitmap.h"

#include <cmath>

namespace rt {

bool Bitmap::hitTestOwn(Point local, bool shapeFlag) const {
    if (!hitByPixels_ || !shapeFlag || !data_) return DisplayObject::hitTestOwn(local, shapeFlag);
    return data_->alphaAt(int(std::floor(local.x)), int(std::floor(local.y))) > 0;
}

}  // namespace rt

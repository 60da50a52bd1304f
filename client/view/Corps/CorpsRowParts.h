#pragma once
// What the rows of the corps board's lists share: the row's skin, built
// from its class (an empty sprite when the library lacks it) and added to
// the row, and the row's tap, raised again as a bubbling mouse event of the
// row's own type with the tap's stage point, which the page listens to.
#include <memory>

#include "rt/display/Sprite.h"

namespace corpsrows {

std::shared_ptr<rt::Sprite> addSkin(rt::Sprite& row, const char* library, const char* skinClass);
void raiseTaps(rt::Sprite& row, const char* type);

}  // namespace corpsrows

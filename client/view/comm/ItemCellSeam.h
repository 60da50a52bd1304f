#pragma once
// The item cell as the widgets of this folder need it, without including
// the item views (they stand on the grid cells of view/layout, which stand
// on this folder). view/Item defines it.
#include <memory>

#include "VO/ItemVo.h"

namespace rt {
class DisplayObject;
}

namespace ItemCells {

// A new 58 x 58 item cell showing the item (with its tip).
std::shared_ptr<rt::DisplayObject> make(const ItemVoPtr& item);

}  // namespace ItemCells

#pragma once
// The gallery's page of item cells: the stack labels, the quality borders,
// the animated borders of equipment with an active special attribute (small
// and large cells), the lock, timed and expired badges, a chip in the chip
// grid and in a mount's closed hole, the equipment slots of the general
// boards (empty and worn), and the two closed grids of the bag. Built from
// the sample tables on a board of its own; the cell art ("itemEffectSwf")
// and the bag library ("backpackSwf") must be loaded.
#include <memory>
#include <vector>

#include "rt/display/Sprite.h"

class ItemView;
class ChipItemView;
class EmptyItemView;
class GeneralEquipView;

namespace gallery {

struct CellsPage {
    CellsPage();

    std::shared_ptr<rt::Sprite> board;               // 800 x 480 design units
    std::vector<std::shared_ptr<ItemView>> labels;   // stacks 1, 5, 9999, 12345, and 1 in container 19
    std::vector<std::shared_ptr<ItemView>> borders;  // qualities 1 to 6
    std::shared_ptr<ItemView> superSmall, superLarge;
    std::shared_ptr<ItemView> locked, timed, expired;
    std::shared_ptr<ChipItemView> chip, mountHole;
    std::shared_ptr<GeneralEquipView> emptySlot, wornSlot;
    std::shared_ptr<EmptyItemView> lockedGrid, nextGrid;
};

}  // namespace gallery

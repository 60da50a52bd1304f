#include "view/Item/ItemTip.h"

#include <set>

#include "GameLogic/ClassReset.h"

namespace {

std::set<const ItemView*>& cells() {
    static std::set<const ItemView*> registered;
    return registered;
}

}  // namespace

void ItemTip::register_(ItemView& cell) { cells().insert(&cell); }

void ItemTip::unregister(ItemView& cell) { cells().erase(&cell); }

bool ItemTip::isRegistered(const ItemView& cell) { return cells().count(&cell) > 0; }

// The cells of one game.
GAME_CLASS_RESET(ItemTip, Game) { cells().clear(); }

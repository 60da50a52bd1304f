/*
 * Applies the server's answers about chip holes to the client's copy of a piece. Each handler
 * reads its fields in wire order, finds one hole through holeOf, changes it and ends with
 * showAgain, which redraws the tab even when no hole was found.
 */
#include "GameMvc/Command/equipment/ChipReplies.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/equipment/OwnedPiece.h"
#include "GameMvc/Mediator/equipment/EquipmentChipMediator.h"
#include "rt/core/Trace.h"

namespace {

// The hole at that place of the piece's list, or null.
EquipChipVoPtr holeOf(const OwnedPiece& owned, int32_t position, const char* who) {
    auto piece = owned.find();
    if (!piece) return nullptr;
    // The sign is tested before the cast, because a negative position would turn into a huge
    // size_t. With 3 holes, 0 to 2 pass and 3 is refused.
    if (position < 0 || std::size_t(position) >= piece->chipList.size()) {
        rt::trace(who, ": piece", owned.number, "has no hole", position);
        return nullptr;
    }
    return piece->chipList[std::size_t(position)];
}

void showAgain() {
    auto tab = rt::find<EquipmentChipMediator>();
    if (tab && tab->hasComponent()) tab->updateView();
}

}  // namespace

void R_ChipHoleAddCmd::read(RecvPacket& p) {
    const OwnedPiece owned = OwnedPiece::read(p);
    const int32_t position = p.readInt();
    if (auto hole = holeOf(owned, position, "R_ChipHoleAddCmd")) hole->isOpen = true;
    showAgain();
}

void R_InsetChipEquipmentCmd::read(RecvPacket& p) {
    const OwnedPiece owned = OwnedPiece::read(p);
    const int32_t position = p.readInt();
    // Read before the hole is looked up, so the packet is consumed in full either way. Without a
    // chip record the hole keeps what it had.
    auto chip = ItemVo::readRecord(p);
    if (auto hole = holeOf(owned, position, "R_InsetChipEquipmentCmd"); hole && chip) hole->item = chip;
    showAgain();
}

void R_PickChipEquipmentCmd::read(RecvPacket& p) {
    const OwnedPiece owned = OwnedPiece::read(p);
    const int32_t position = p.readInt();
    if (auto hole = holeOf(owned, position, "R_PickChipEquipmentCmd")) hole->item = nullptr;
    showAgain();
}

GAME_COMMAND(R_ChipHoleAddCmd)
GAME_COMMAND(R_InsetChipEquipmentCmd)
GAME_COMMAND(R_PickChipEquipmentCmd)

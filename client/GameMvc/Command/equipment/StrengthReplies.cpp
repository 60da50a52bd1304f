/*
 * Handles the strengthen tab's cost preview and its result. The result is written to the client's
 * piece first and shown afterwards, so the tab redraws from the new values; the piece is updated
 * even while no tab is built.
 */
#include "GameMvc/Command/equipment/StrengthReplies.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/equipment/OwnedPiece.h"
#include "GameMvc/Mediator/equipment/EquipmentSharePanelMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentStrengthMediator.h"
#include "tool/WireNumbers.h"

void R_EquipmentStrengthNeedCmd::read(RecvPacket& p) {
    const bool allowed = p.readBoolean();
    int32_t cost = 0, add = 0, superValue = 0;
    if (allowed) {
        cost = p.readInt();
        add = p.readInt();
        superValue = p.readInt();
    }
    auto tab = rt::find<EquipmentStrengthMediator>();
    if (!tab || !tab->hasComponent()) return;
    if (allowed) tab->updateLabelInfo(add, cost, superValue);
    else tab->strengthDisabled();
}

void R_EquipmentStrengthCmd::read(RecvPacket& p) {
    const OwnedPiece owned = OwnedPiece::read(p);
    const int32_t level = p.readInt();
    (void)p.readInt();  // the star count: the piece keeps its own
    const int32_t progress = p.readInt(), superKind = p.readInt(), bonus = p.readInt();
    const bool superActive = p.readBoolean();
    const int32_t superValue = p.readInt();

    int32_t gain = 0;
    if (auto piece = owned.find()) {
        // Taken before the next line overwrites the old bonus; afterwards both arguments would be
        // the same number.
        gain = WireNumbers::gain(bonus, piece->strengthenValue);
        piece->strengthenValue = bonus;
        piece->superAttrActivate = superActive;
        piece->superAttr = {superKind, superValue};
        piece->level = level;
        piece->nextStarProgress = progress;
    }
    auto tab = rt::find<EquipmentStrengthMediator>();
    if (!tab || !tab->hasComponent()) return;
    tab->success();
    tab->updateView();
    // gain is still 0 when the piece was not found, so no number floats then, though the success
    // effect has played.
    if (gain > 0) tab->createAddEffect(gain);
    if (superActive)
        if (auto panel = rt::find<EquipmentSharePanelMediator>()) panel->refreshInfo();
}

GAME_COMMAND(R_EquipmentStrengthNeedCmd)
GAME_COMMAND(R_EquipmentStrengthCmd)

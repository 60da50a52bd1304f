/*
 * Applies the two equipment packets to the worn pieces of one general. Both handlers read the
 * fixed fields, let ownerOf turn owner kind and id into a general, change that general's gear and
 * only then send their notification, so a listener finds the gear already changed. Putting a piece
 * on can end early, without a notification, when there is no equipment record, no general or no
 * room.
 */
#include "GameMvc/Command/Item/Net/EquipmentReplies.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/Item/Net/BagChange.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"

namespace {

constexpr int32_t ROSTER = 1;

// The general of an equipment packet, or null.
GeneralVOPtr ownerOf(int32_t ownerKind, int32_t generalId) {
    if (ownerKind == ROSTER) {
        // The team is asked first, so when both lookups could answer for one id the team's record
        // is the one changed.
        auto generals = rt::find<GeneralInfosProxy>();
        if (!generals) return nullptr;
        if (auto general = generals->getTeamGeneralById(generalId)) return general;
        return generals->getGeneralById(generalId);
    }
    auto hometown = rt::find<HometownProxy>();
    return hometown ? hometown->getGeneralById(generalId) : nullptr;
}

}  // namespace

void R_EquipmentAddCmd::read(RecvPacket& p) {
    const int32_t ownerKind = p.readByte();
    const int32_t generalId = p.readInt();
    const int32_t grid = p.readShort();
    const int32_t slot = p.readByte();
    ItemVoPtr item;
    // The record, when there is one, follows the slot byte directly, so it has to be read at this
    // point. A failed read leaves the general untouched. Without a backpack proxy the item stays
    // null and the cast below ends the command.
    if (grid == -1) {
        if (!readListedRecord(p, item)) return;
    } else if (auto bag = rt::find<BackpackProxy>()) {
        item = bag->findItemByIndex(grid);
    }
    auto equip = std::dynamic_pointer_cast<EquipVo>(item);
    if (!equip) {
        if (item)
            rt::trace("R_EquipmentAddCmd: item", item->id, "is no equipment; general", generalId, "wears nothing new");
        return;
    }
    GeneralVOPtr general = ownerOf(ownerKind, generalId);
    if (!general) return;
    // A piece the general wears already (its number) is worn once: the new
    // record takes its place.
    auto worn = std::find_if(gearOf(*general).equips.begin(), gearOf(*general).equips.end(),
                             [&](const EquipVoPtr& piece) { return piece && piece->number == equip->number; });
    // The limit counts only for a number not worn yet, since a replacement does not lengthen the
    // list. With a limit of 20 and 20 pieces worn, a new number is dropped while a known one is
    // still accepted.
    if (worn == gearOf(*general).equips.end() &&
        static_cast<int64_t>(gearOf(*general).equips.size()) >= equipLimit.value()) {
        equipNotice.passed(equipLimit, "R_EquipmentAddCmd: general " + std::to_string(generalId) +
                                           " wears as many pieces as the client keeps; piece " +
                                           std::to_string(equip->number) + " is dropped");
        return;
    }
    // A piece that is accepted ends the flood, so a later overflow gets a line of its own.
    equipNotice.reset();
    equip->index = slot;
    equip->containerType = ownerKind == ROSTER ? ContainerType::GENERAL : ContainerType::HOMETOWN;
    // The iterator from the search is still valid here because nothing in between has changed the
    // list.
    if (worn != gearOf(*general).equips.end()) *worn = equip;
    else gearOf(*general).equips.push_back(equip);
    EquipChange change;
    change.generalId = generalId;
    change.item = equip;
    change.ownerKind = ownerKind;
    send(EventConst::GENERAL_EQUIPINFO_CHANGE, change);
}

void R_EquipmentRemoveCmd::read(RecvPacket& p) {
    const int32_t ownerKind = p.readByte();
    const int32_t generalId = p.readInt();
    // The slot is a short in this packet but a byte in the add packet, so the two reads cannot be
    // shared.
    const int32_t slot = p.readShort();
    GeneralVOPtr general = ownerOf(ownerKind, generalId);
    if (!general) return;
    EquipRemoval removal;
    removal.generalId = generalId;
    removal.item = gearOf(*general).removeEquipByType(slot);
    send(EventConst::GENERAL_EQUIPINFO_REMOVE, removal);
}

// The line of a flood of pieces belongs to one game.
GAME_CLASS_RESET(R_EquipmentAddCmd, Game) { R_EquipmentAddCmd::equipNotice.reset(); }

GAME_COMMAND(R_EquipmentAddCmd)
GAME_COMMAND(R_EquipmentRemoveCmd)

/*
 * Holds the lookups and notices shared by the bag replies. A reply tests the object as a bool
 * before using it, because countChanged dereferences the bag unchecked.
 */
#include "GameMvc/Command/Item/Net/BagChange.h"

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "VO/ContainerType.h"
#include "rt/core/Trace.h"
#include "rt/core/TypeName.h"

BagChange::BagChange(const rt::Command& command) {
    bag = rt::find<BackpackProxy>();
    if (!bag) {
        rt::trace(rt::typeName(typeid(command)) + ": no BackpackProxy registered; the bag packet changes nothing");
        return;
    }
    panel = rt::find<BackpackMediator>();
    // A registered panel without its view counts as absent, so callers need only one null test.
    if (panel && !panel->hasComponent()) panel = nullptr;
}

BackpackMediator* BagChange::panelFor(int32_t grid) const {
    return panel && bag->isCurrentPath(grid) ? panel.get() : nullptr;
}

void BagChange::countChanged(const ItemVoPtr& item, int32_t kind) const {
    ItemCountChange change;
    change.item = item;
    // Counted at the moment of the call, so callers change the bag first; otherwise listeners
    // would get the old total.
    change.count = bag->getItemCountById(item->id);
    change.kind = kind;
    bag->send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, change);
}

bool readListedRecord(RecvPacket& body, ItemVoPtr& out) {
    try {
        out = ItemVo::readRecord(body);
        return true;
    } catch (const UnmeasurableRecord&) {
        // The stream now stands inside a record of unknown length, so the caller must stop
        // reading.
        out = nullptr;
        return false;
    }
}

bool isBag(int32_t container) { return container == ContainerType::BACKPACK; }

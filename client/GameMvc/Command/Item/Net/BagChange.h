#pragma once
// What one bag packet touches once its body has been read: the bag, its
// panel (only once the panel has been built) and the listeners of owned
// counts. Made by the reply after the whole body is read, so that a short
// body changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/ItemVo.h"

namespace rt {
class Command;
}

class BagChange {
public:
    // Without a registered bag one diagnostic line names the command.
    explicit BagChange(const rt::Command& command);

    explicit operator bool() const { return bag != nullptr; }

    std::shared_ptr<BackpackProxy> bag;
    // The panel when it has been built, else null.
    std::shared_ptr<BackpackMediator> panel;

    // The panel, when built, for a grid of its shown page.
    BackpackMediator* panelFor(int32_t grid) const;
    // "ITEM_BACKPACK_ITEMCOUNTCHANGE": the record, what the player owns of
    // its id now, and the kind of change.
    void countChanged(const ItemVoPtr& item, int32_t kind) const;
};

// Reads the records of a list one by one: a record whose id no table of
// its kind holds is read past (null), one that cannot be measured ends the
// list (false), keeping what was read before it.
bool readListedRecord(RecvPacket& body, ItemVoPtr& out);

// Only the bag (container 1) changes with the bag packets; the others are
// read and left alone.
bool isBag(int32_t container);

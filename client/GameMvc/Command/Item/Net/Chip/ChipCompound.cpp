/*
 * Carries chip merging in both directions. The request side turns a drop or a confirmed choice
 * into a packet, or answers locally with a move or an alert. The reply side updates the chip in
 * the bag, forwards a lock change, or asks the player. A yes to such a question sends
 * CHIP_COMPOUND_S again, so the answer leaves through the request side as well.
 */
#include "GameMvc/Command/Item/Net/Chip/ChipCompound.h"

#include <string>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/ChipItemVo.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {
constexpr int32_t CHIP_KIND = 3;

// The alert of a chip: its coloured name, then the text with "{p}" the value.
AlertOptions chipAlert(const ItemVo& chip, uint32_t text, int32_t value) {
    AlertOptions alert;
    // With value 120, "{p}" in the client text becomes "120"; the name is put in front and is not
    // searched for the mark.
    alert.desc = chip.colorName() + StringTool::replace(ClientText::get(text), "{p}", std::to_string(value));
    alert.isMask = true;
    return alert;
}

// The chip becomes the catalogue row `nextId`, keeping what the server said
// of this instance.
void advance(ChipItemVo& chip) {
    // Null when the row is absent or is not a chip; the record is then left as it was.
    auto next = std::dynamic_pointer_cast<ChipItemVo>(ItemXmlUtil::createItemById(chip.nextId, CHIP_KIND));
    if (!next) {
        rt::trace("R_ChipCompoundCmd: no chip row", chip.nextId, "follows chip", chip.id, "; the level stays");
        return;
    }
    // The assignment below overwrites the whole object, so the instance fields are saved first and
    // put back one by one. Writing in place lets every holder of this pointer see the new row. A
    // new per-instance field has to be added to this list, or it takes the catalogue row's value
    // on each advance.
    const ChipItemVo kept = chip;
    chip = *next;
    chip.number = kept.number;
    chip.currentStack = kept.currentStack;
    chip.isLock = kept.isLock;
    chip.lockTip = kept.lockTip;
    chip.countdownTime = kept.countdownTime;
    chip.isCountdownTime = kept.isCountdownTime;
    chip.containerType = kept.containerType;
    chip.index = kept.index;
    chip.isLockChip = kept.isLockChip;
}
}  // namespace

void S_ChipCompoundCmd::run(const ChipCompoundRequest& body) {
    if (body.type == ChipCompoundRequest::DROP) {
        // Null for a missing view, an empty one and an item that is not a chip; all three lead to
        // the move below.
        auto target = body.descItemView ? std::dynamic_pointer_cast<ChipItemVo>(body.descItemView->itemVo()) : nullptr;
        auto source = body.sourceItemView ? body.sourceItemView->itemVo() : nullptr;
        if (!source) return;
        if (!target) {
            // A move names places, while the merge request further down names instance numbers.
            send(EventConst::CHIP_MOVE, ChipMove{body.sourceItemView->index, body.descPos});
            return;
        }
        if (target->level >= TOP_LEVEL) {
            AlertOptions alert;
            alert.desc = target->colorName() + ClientText::get(TEXT_TOP_LEVEL);
            alert.isMask = true;
            send(EventConst::SHOW_ALERT, alert);
            return;
        }
        // Compared by instance number, not by id, so two separate chips of the same row can still
        // be merged.
        if (target->number == source->number) return;
        request(ChipCompoundAction{body.type, {target->number, source->number}});
        return;
    }
    // The remaining types differ only in how many numbers they carry: one, two, or none for a type
    // not named here.
    ChipCompoundAction action{body.type, {}};
    if (body.type == ChipCompoundRequest::MERGE_ALL_CONFIRMED || body.type == ChipCompoundRequest::LOCK)
        action.numbers = {body.index};
    else if (body.type == ChipCompoundRequest::MERGE_CONFIRMED) action.numbers = {body.index1, body.index2};
    request(action);
}

void R_ChipCompoundCmd::read(RecvPacket& packet) {
    const int32_t action = packet.readShort();
    auto bag = rt::find<BackpackProxy>();
    if (action == 1 || action == 2) {
        // Declarators are evaluated from left to right, so these reads follow the order of the
        // packet; as arguments of one call they would have no fixed order.
        const int32_t number = packet.readInt(), grid = packet.readInt();
        const int32_t power = packet.readInt(), level = packet.readInt();
        auto chip = bag ? std::dynamic_pointer_cast<ChipItemVo>(bag->findItemByIndex(grid)) : nullptr;
        if (!chip) return;
        // The packet's level only decides whether to step; the new level comes from the row. A
        // chip of level 3 with 4 in the packet takes the row named by its nextId, and with 3 it
        // keeps its row.
        if (level != chip->level) advance(*chip);
        // Set after advance, which does not carry nowPower over and would replace it with the
        // row's value.
        chip->nowPower = power;
        chip->number = number;
        chip->index = grid;
        send(EventConst::CHIP_INFO_CHANGE, ItemVoPtr(chip));
    } else if (action == 3) {
        // The int after the number is read only to reach the flag; the change is passed on by
        // number and no bag record is touched here.
        const int32_t number = packet.readInt();
        (void)packet.readInt();
        const bool locked = packet.readBoolean();
        send(EventConst::CHIP_LOCK, ItemLockChange{number, locked});
    } else if (action == 4) {
        const int32_t kind = packet.readShort();
        const int32_t number = packet.readInt();
        (void)packet.readInt();
        const int32_t power = packet.readInt();
        auto chip = bag ? bag->findItemByNumber(number) : nullptr;
        // The chip supplies the name in the alert; if the bag does not hold it, the question is
        // dropped.
        if (!chip) return;
        auto alert = chipAlert(*chip, kind == 1 ? TEXT_ALL_KIND1 : TEXT_ALL_OTHER, power);
        alert.hasNoBtn = true;
        // Runs when the player answers, after read has returned, so it captures the plain number
        // and sends through the Facade instead of using this command.
        alert.yesFun = [number] {
            ChipCompoundRequest yes;
            yes.type = ChipCompoundRequest::MERGE_ALL_CONFIRMED;
            // Here index holds an instance number, not a grid; the request side sends it as its
            // single number.
            yes.index = number;
            rt::Facade::getInstance().send(PacketConst::CHIP_COMPOUND_S, yes);
        };
        send(EventConst::SHOW_ALERT, alert);
    } else if (action == 5) {
        const int32_t kind = packet.readShort();
        const int32_t first = packet.readInt(), second = packet.readInt(), power = packet.readInt();
        // Only the first chip is looked up and named; the second number just travels on to the
        // answer.
        auto chip = bag ? bag->findItemByNumber(first) : nullptr;
        if (!chip) return;
        auto alert = chipAlert(*chip, kind == 1 ? TEXT_MERGE_KIND1 : TEXT_MERGE_OTHER, power);
        alert.hasNoBtn = true;
        alert.yesFun = [first, second] {
            ChipCompoundRequest yes;
            yes.type = ChipCompoundRequest::MERGE_CONFIRMED;
            yes.index1 = first;
            yes.index2 = second;
            rt::Facade::getInstance().send(PacketConst::CHIP_COMPOUND_S, yes);
        };
        send(EventConst::SHOW_ALERT, alert);
    }
}

GAME_COMMAND(S_ChipCompoundCmd)
GAME_COMMAND(R_ChipCompoundCmd)

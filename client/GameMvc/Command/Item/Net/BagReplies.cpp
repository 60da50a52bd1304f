/*
 * Applies the server's bag packets to BackpackProxy and repeats the result on the built panel.
 * Bodies are parsed into locals, and a reply that names a container stops there unless it is the
 * bag. BagChange then supplies the bag and panel, the bag is changed, and listeners and cells
 * follow. That order matters, because owned counts are taken from the bag as it stands when the
 * notice is sent.
 */
#include "GameMvc/Command/Item/Net/BagReplies.h"

#include <utility>
#include <vector>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/Item/Net/BagChange.h"
#include "VO/ContainerType.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemView.h"

namespace {

constexpr int32_t BAG_INIT_MESSAGE = 2111;

// The panel's page tab of a grid, for the effect kind that names it.
void effectOnTab(const BagChange& change, int32_t grid, int32_t effect) {
    // Integer division gives the tab, counted from 0: with twenty grids to a page, grid 45 lies on
    // tab 2.
    if (effect == 2 && change.panel) change.panel->highlightTab(grid / BackpackProxy::PAGE_GRIDS);
}

}  // namespace

void R_BagInitCmd::read(RecvPacket& p) {
    const int32_t size = p.readInt();
    const int32_t n = p.readShort();
    std::vector<ItemVoPtr> records;
    for (int32_t i = 0; i < n; ++i) {
        ItemVoPtr item;
        if (!readListedRecord(p, item)) break;
        // Read even for a null record, because the grid number is in the stream either way and
        // skipping it would misalign the next record.
        const int32_t grid = p.readShort();
        if (!item) continue;
        item->index = grid;
        item->containerType = ContainerType::BACKPACK;
        records.push_back(std::move(item));
    }

    BagChange change(*this);
    if (!change) return;
    BackpackProxy& bag = *change.bag;
    // Every old entry goes before the listed ones come in, so a grid the packet does not mention
    // ends up empty.
    for (int32_t grid = 0; grid < static_cast<int32_t>(bag.items().size()); ++grid) bag.removeItemAt(grid);
    bag.setBagSize(size);
    // The panel is given the size the bag reports after the change, not the raw figure of the
    // packet.
    if (change.panel) change.panel->setGridIndex(bag.bagSize());
    bag.messageStr = ClientText::get(BAG_INIT_MESSAGE);
    for (const auto& item : records) bag.addItem(item);
    // The result is ignored; the call is made so that the badge follows the new contents. It
    // therefore comes after the last addItem.
    bag.isFull();
    if (change.panel) {
        change.panel->setBartitles(bag.getTitle());
        change.panel->setPageCount(bag.pageCount());
        change.panel->setCurrentPage(bag.currentPage);
    }
}

void R_ItemAddCmd::read(RecvPacket& p) {
    ItemVoPtr item;
    if (!readListedRecord(p, item)) return;
    const int32_t container = p.readByte();
    const int32_t grid = p.readShort();
    const int32_t effect = p.readByte();
    if (!item || !isBag(container)) return;  // worn pieces arrive with op 327

    BagChange change(*this);
    if (!change) return;
    item->index = grid;
    item->containerType = ContainerType::BACKPACK;
    // A refused record ends the reply here: no count, cell or tab is told of an item the bag did
    // not take.
    if (!change.bag->addItem(item)) return;
    change.countChanged(item, ItemCountChange::ADDED);
    if (auto* panel = change.panelFor(grid)) panel->addItem(item, effect);
    // Works from the grid alone, not the shown page, so an item that lands on a hidden page can
    // still light its tab.
    effectOnTab(change, grid, effect);
    change.bag->isFull();
}

void R_ItemRemoveCmd::read(RecvPacket& p) {
    const int32_t container = p.readByte();
    const int32_t grid = p.readShort();
    if (!isBag(container)) return;

    BagChange change(*this);
    if (!change) return;
    // The removed record is kept for the notice, which needs its id after the grid is empty.
    ItemVoPtr item = change.bag->removeItemAt(grid);
    if (!item) return;
    change.countChanged(item, ItemCountChange::REMOVED);
    if (auto* panel = change.panelFor(grid)) panel->removeItemAt(grid);
    change.bag->isFull();
}

void R_ItemUpdateCmd::read(RecvPacket& p) {
    const int32_t container = p.readByte();
    const int32_t grid = p.readShort();
    const int32_t stack = p.readShort();
    const int32_t effect = p.readByte();
    if (!isBag(container)) return;

    BagChange change(*this);
    if (!change) return;
    ItemVoPtr item = change.bag->findItemByIndex(grid);
    if (!item) return;
    // The packet carries the new stack, not a difference: a stack of 5 with 3 in the packet
    // becomes 3. It is written before the notice so that the count includes it.
    item->currentStack = stack;
    change.countChanged(item, ItemCountChange::STACK);
    if (auto* panel = change.panelFor(grid)) {
        // The page can be the shown one and still have no view at this grid, hence the second
        // test.
        if (ItemView* cell = panel->findItemAt(grid)) {
            cell->updateLabel(stack);
            cell->addeffect(effect);
        }
    }
    effectOnTab(change, grid, effect);
}

void R_ItemPackupCmd::read(RecvPacket& p) {
    const int32_t container = p.readByte();
    const int32_t n = p.readShort();
    std::vector<std::pair<int32_t, int32_t>> order;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t number = p.readInt();
        const int32_t stack = p.readShort();
        order.emplace_back(number, stack);
    }
    if (!isBag(container)) return;

    BagChange change(*this);
    if (!change) return;
    change.bag->packup(order);
    // Redrawing goes through the page request, which sends out the current page's entries again
    // after the reordering.
    send(EventConst::BACKPACK_PAGE_ITEMS_GET, change.bag->currentPage);
}

void R_ItemMoveCmd::read(RecvPacket& p) {
    const int32_t container = p.readByte();
    const int32_t from = p.readShort();
    const int32_t to = p.readShort();
    if (!isBag(container)) return;

    BagChange change(*this);
    if (!change) return;
    BackpackProxy& bag = *change.bag;
    // Both records are fetched before moveItem, since afterwards the grids no longer hold what
    // they held.
    const ItemVoPtr moving = bag.findItemByIndex(from);
    const ItemVoPtr other = bag.findItemByIndex(to);
    if (!bag.moveItem(from, to)) return;
    // Both cells are emptied before either is filled, so no item is added to an occupied cell. For
    // 3 to 7 with both taken: clear 3, clear 7, put the moved item in 7 and the other in 3. A grid
    // off the shown page gives a null panel and its steps are skipped.
    if (auto* panel = change.panelFor(from)) panel->removeItemAt(from);
    if (other) {
        if (auto* panel = change.panelFor(to)) panel->removeItemAt(to);
    }
    if (auto* panel = change.panelFor(to)) panel->addItem(moving, -1);
    if (other) {
        if (auto* panel = change.panelFor(from)) panel->addItem(other, -1);
    }
}

void R_SaleAllRubbishEqCmd::read(RecvPacket& p) {
    // This body names no container; its grids are taken as bag grids.
    const int32_t n = p.readShort();
    std::vector<int32_t> grids;
    for (int32_t i = 0; i < n; ++i) grids.push_back(p.readShort());

    BagChange change(*this);
    if (!change) return;
    for (int32_t grid : grids) {
        ItemVoPtr item = change.bag->removeItemAt(grid);
        // A grid that is already empty, such as one listed twice, is passed over and the rest
        // still go.
        if (!item) continue;
        change.countChanged(item, ItemCountChange::REMOVED);
        if (auto* panel = change.panelFor(grid)) panel->removeItemAt(grid);
    }
    // Once after the loop is enough, as only the final contents matter.
    change.bag->isFull();
}

GAME_COMMAND(R_BagInitCmd)
GAME_COMMAND(R_ItemAddCmd)
GAME_COMMAND(R_ItemRemoveCmd)
GAME_COMMAND(R_ItemUpdateCmd)
GAME_COMMAND(R_ItemPackupCmd)
GAME_COMMAND(R_ItemMoveCmd)
GAME_COMMAND(R_SaleAllRubbishEqCmd)

/*
 * Builds the frame of an item move from what a screen asks for: it turns a grid of the shown page
 * into a grid of the whole container and decides which optional fields go along. The other
 * requests need no such work, so they are only registered here.
 */
#include "GameMvc/Command/Item/Net/ItemRequests.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Item/DepotProxy.h"
#include "VO/ContainerType.h"
#include "rt/core/Trace.h"

namespace {

bool isInlay(int32_t container) { return container == ContainerType::INLAY || container == ContainerType::OSTREVIN; }

}  // namespace

void S_ItemMoveCmd::run(const ItemMoveRequest& move) {
    int64_t dest = move.destPos;
    if (move.destContainerType == ContainerType::BACKPACK) {
        auto bag = rt::find<BackpackProxy>();
        if (!bag) {
            rt::trace("S_ItemMoveCmd: no BackpackProxy registered; the move is not sent");
            return;
        }
        // Pages count from 0, so page 2 and grid 5 give 2 * PAGE_GRIDS + 5. The sum is 64-bit and
        // is checked against the bag size before it is narrowed for the frame.
        dest += int64_t(BackpackProxy::PAGE_GRIDS) * bag->currentPage;
        if (dest >= bag->bagSize()) return;  // a closed grid
    } else if (move.destContainerType == ContainerType::DEPOT) {
        // Without a depot proxy the position goes out as given, unlike a move into the bag, which
        // is then not sent.
        if (auto depot = rt::find<DepotProxy>()) dest += int64_t(DepotProxy::PAGE_GRIDS) * depot->currentPage;
    }
    const bool withEquipId = isInlay(move.destContainerType) ||
                             (move.destContainerType == ContainerType::BACKPACK && isInlay(move.sourceContainerType));
    const bool withGeneral = move.gid && *move.gid >= 0;
    request(ItemMoveFrame{move.sourceContainerType, move.sourcePos, move.destContainerType, static_cast<int32_t>(dest),
                          withGeneral ? move.gid : std::nullopt, move.ctype,
                          withEquipId ? std::optional<int32_t>(move.equipId) : std::nullopt});
}

GAME_COMMAND(S_ItemMoveCmd)
GAME_COMMAND(S_ItemUseCmd)
GAME_COMMAND(S_ItemSplitCmd)
GAME_COMMAND(S_ItemSaleCmd)
GAME_COMMAND(S_ItemRemoveCmd)
GAME_COMMAND(S_ItemPackupCmd)
GAME_COMMAND(S_SaleAllRubbishCmd)

/*
 * Makes a page within 0 to PAGES - 1 current before fetching its entries, since getCurrentItems
 * takes no page argument.
 */
#include "GameMvc/Command/Item/GetBackPackPageItemsCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"

void GetBackPackPageItemsCmd::run(const int32_t& page) {
    auto bag = rt::find<BackpackProxy>();
    if (!bag || page < 0 || page >= BackpackProxy::PAGES) return;
    bag->currentPage = page;
    send(EventConst::CHANGE_BACKPACK_PAGE, bag->getCurrentItems());
}

GAME_COMMAND(GetBackPackPageItemsCmd)

/*
 * Forwards the purchase body as it came; the recycle request needs no override.
 */
#include "GameMvc/Command/Mall/Net/MallRequests.h"

#include "GameMvc/ClassFactories.h"

void S_ItemBuyCmd::run(const ItemBuyRequest& buy) { request(buy); }

GAME_COMMAND(S_ItemBuyCmd)
GAME_COMMAND(S_ItemRecycleBuyCmd)

/*
 * Answers the bookmark claim by sending the button update, whatever the packet holds.
 */
#include "GameMvc/Command/favorite/FavoriteCommands.h"

#include "GameMvc/ClassFactories.h"

void R_FavoriteAwardCmd::read(RecvPacket&) { send(EventConst::UPDATE_FAVORITE_BTN_STATE); }

GAME_COMMAND(R_FavoriteAwardCmd)
GAME_COMMAND(UpdateFavoriteBtnStateCmd)

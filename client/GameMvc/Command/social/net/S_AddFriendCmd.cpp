/*
 * Passes the note's body unchanged to the request base.
 */
#include "GameMvc/Command/social/net/S_AddFriendCmd.h"

#include "GameMvc/ClassFactories.h"

void S_AddFriendCmd::run(const FriendAddBody& body) { request(body); }

GAME_COMMAND(S_AddFriendCmd)

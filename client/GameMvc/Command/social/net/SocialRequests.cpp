/*
 * The remove and online state requests pass their bodies on unchanged; the list request needs no
 * run here.
 */
#include "GameMvc/Command/social/net/SocialRequests.h"

#include "GameMvc/ClassFactories.h"

void S_RemoveFriendCmd::run(const FriendRemoveBody& body) { request(body); }

void S_UpdataFriendOnlineCmd::run(const FriendAddBody& body) { request(body); }

GAME_COMMAND(S_SocialInfoInitCmd)
GAME_COMMAND(S_RemoveFriendCmd)
GAME_COMMAND(S_UpdataFriendOnlineCmd)

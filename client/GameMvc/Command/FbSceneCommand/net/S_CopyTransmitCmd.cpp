/*
 * Passes the chosen door to request as it came, adding nothing.
 */
#include "GameMvc/Command/FbSceneCommand/net/S_CopyTransmitCmd.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"

void S_CopyTransmitCmd::run(const RoomDoor& door) { request(door); }

GAME_COMMAND(S_CopyTransmitCmd)

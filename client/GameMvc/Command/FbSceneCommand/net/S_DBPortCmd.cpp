/*
 * Passes the door body on to request unchanged, then hands the class to GAME_COMMAND.
 */
#include "GameMvc/Command/FbSceneCommand/net/S_DBPortCmd.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"

void S_DBPortCmd::run(const RoomDoor& door) { request(door); }

GAME_COMMAND(S_DBPortCmd)

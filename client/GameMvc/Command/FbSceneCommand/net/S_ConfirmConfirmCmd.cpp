/*
 * Passes the player's answer to request as it came, adding nothing here.
 */
#include "GameMvc/Command/FbSceneCommand/net/S_ConfirmConfirmCmd.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"

void S_ConfirmConfirmCmd::run(const ConfirmAnswer& answer) { request(answer); }

GAME_COMMAND(S_ConfirmConfirmCmd)

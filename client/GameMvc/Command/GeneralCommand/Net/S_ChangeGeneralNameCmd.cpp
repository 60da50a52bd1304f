/*
 * Passes the general's rename unchanged to the request and registers the command.
 */
#include "GameMvc/Command/GeneralCommand/Net/S_ChangeGeneralNameCmd.h"

#include "GameMvc/ClassFactories.h"

void S_ChangeGeneralNameCmd::run(const GeneralRename& rename) { request(rename); }

GAME_COMMAND(S_ChangeGeneralNameCmd)

/*
 * Passes the exchange body on unchanged as the request and registers the command.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralExchangePosCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GeneralExchangePosCmd::run(const GeneralExchangeRequest& body) { request(body); }

GAME_COMMAND(S_GeneralExchangePosCmd)

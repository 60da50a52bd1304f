/*
 * Hands the request body on unchanged, with no check of its own.
 */
#include "GameMvc/Command/DepartmentCommand/FormationCommand/Net/S_FormationOutCmd.h"

#include "GameMvc/ClassFactories.h"

void S_FormationOutCmd::run(const FormationOutRequest& body) { request(body); }

GAME_COMMAND(S_FormationOutCmd)

/*
 * Passes the login text on to LoginProxy unchanged.
 */
#include "GameMvc/Command/LoginCommand/Net/S_LoginCmd.h"

#include "GameMvc/ClassFactories.h"

void S_LoginCmd::delegate(LoginProxy& login, const std::string& param) { login.login(param); }

GAME_COMMAND(S_LoginCmd)

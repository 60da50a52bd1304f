/*
 * Takes the role index from the player record, where R_LoginCmd stores it.
 */
#include "GameMvc/Command/LoginCommand/Net/S_EnterGameCmd.h"

#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"

void S_EnterGameCmd::delegate(LoginProxy& login, GeneralInfosProxy& generals) {
    login.enterGame(coreOf(*generals.selfGeneral()).index);
}

GAME_COMMAND(S_EnterGameCmd)

#include "GameMvc/Command/LoginCommand/Net/S_LoginCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/core/Trace.h"

void S_LoginCmd::run(const std::string& param) {
    auto login = rt::find<LoginProxy>();
    if (!login) {
        rt::trace("S_LoginCmd: no LoginProxy registered; login not sent");
        return;
    }
    login->login(param);
}

GAME_COMMAND(S_LoginCmd)

#include "GameMvc/Command/LoginCommand/Net/S_EnterGameCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/core/Trace.h"

void S_EnterGameCmd::run() {
    auto login = rt::find<LoginProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    if (!login || !generals) {
        rt::trace("S_EnterGameCmd: LoginProxy or GeneralInfosProxy is not registered; the enter request is not sent");
        return;
    }
    login->enterGame(generals->selfGeneral()->index);
}

GAME_COMMAND(S_EnterGameCmd)

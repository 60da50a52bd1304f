#include "GameMvc/Command/LoginCommand/Net/S_LoginCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/core/Trace.h"

void S_LoginCmd::execute(const rt::Notification& note) {
    std::string param;
    if (const auto* s = note.bodyAs<std::string>()) param = *s;
    else if (const auto* c = note.bodyAs<const char*>(); c && *c) param = *c;
    else if (note.hasBody()) rt::trace("S_LoginCmd: the body is not a text; the login parameter is empty");
    auto login = facade().retrieve<LoginProxy>(LoginProxy::NAME);
    if (!login) {
        rt::trace("S_LoginCmd: no LoginProxy registered; login not sent");
        return;
    }
    login->login(param);
}

GAME_CLASS_FACTORIES(S_LoginCmd) { factories.command<S_LoginCmd>("S_LoginCmd"); }

#include "GameMvc/Proxy/fight/FightReportProxy.h"

#include "GameMvc/ClassFactories.h"

std::shared_ptr<FightReportProxy> FightReportProxy::find() {
    return rt::Facade::getInstance().retrieve<FightReportProxy>(NAME);
}

GAME_PROXY(FightReportProxy)

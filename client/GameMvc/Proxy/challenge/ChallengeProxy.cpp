#include "GameMvc/Proxy/challenge/ChallengeProxy.h"

#include "GameMvc/ClassFactories.h"

ChallengeProxy::ChallengeProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

std::shared_ptr<ChallengeProxy> ChallengeProxy::find() {
    return rt::Facade::getInstance().retrieve<ChallengeProxy>(NAME);
}

GAME_PROXY(ChallengeProxy)

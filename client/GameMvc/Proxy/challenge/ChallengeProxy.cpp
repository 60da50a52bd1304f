#include "GameMvc/Proxy/challenge/ChallengeProxy.h"

#include "GameMvc/ClassFactories.h"

ChallengeProxy::ChallengeProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

GAME_PROXY(ChallengeProxy)

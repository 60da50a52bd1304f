#include "GameMvc/Proxy/challenge/ChallengeProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(ChallengeProxy)

#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(SignInRegisterProxy)

#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"

#include "GameMvc/ClassFactories.h"

GAME_PROXY(FieldSceneProxy)

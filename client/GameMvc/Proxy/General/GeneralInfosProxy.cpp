#include "GameMvc/Proxy/General/GeneralInfosProxy.h"

#include "GameMvc/ClassFactories.h"

GeneralInfosProxy::GeneralInfosProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

GAME_PROXY(GeneralInfosProxy)

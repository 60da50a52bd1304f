/*
 * Hands its name and data to the proxy base and registers the class factory.
 */
#include "GameMvc/Proxy/general/GeneralInfosProxy.h"

#include "GameMvc/ClassFactories.h"

GeneralInfosProxy::GeneralInfosProxy(std::string name, std::any data)
    : rt::Proxy(std::move(name), std::move(data)) {}

GAME_CLASS_FACTORIES(GeneralInfosProxy) { factories.proxy<GeneralInfosProxy>("GeneralInfosProxy"); }

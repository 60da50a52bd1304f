/*
 * Sets up the shared grid container with the depot's page layout and opening table.
 */
#include "GameMvc/Proxy/Item/DepotProxy.h"

#include "GameMvc/ClassFactories.h"
#include "xmlUtils/GridUtild.h"

DepotProxy::DepotProxy(std::string name)
    : rt::Proxy(std::move(name)), ItemGrids(NAME, PAGE_GRIDS, PAGES, &GridUtild::getDepotGrids) {}

GAME_PROXY(DepotProxy)

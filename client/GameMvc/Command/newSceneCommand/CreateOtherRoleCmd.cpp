/*
 * Rebuilds the figures of the other players in the city from the proxy's table and then turns on
 * depth sorting.
 */
#include "GameMvc/Command/newSceneCommand/CreateOtherRoleCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"

void CreateOtherRoleCmd::run() {
    auto city = scenes::city();
    if (!city) return;
    if (auto proxy = rt::find<CitySceneProxy>()) {
        const auto players = proxy->cityRoles;  // addOtherRole may not change the table, but be safe
        for (const auto& record : players) city->addOtherRole(record);
    }
    // Outside the proxy test, so sorting is switched on even when there is no table to read.
    city->setSortRole(true);
}

GAME_COMMAND(CreateOtherRoleCmd)

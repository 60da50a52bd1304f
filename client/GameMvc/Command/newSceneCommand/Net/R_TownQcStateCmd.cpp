/*
 * Sets a player's in-fight flag on the stored record, then on the matching figure of the active
 * city. The two halves do not depend on each other, so a record still without a figure takes the
 * flag too.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_TownQcStateCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralVOPtr.h"

void R_TownQcStateCmd::read(RecvPacket& p) {
    const std::string index = p.readUTF();
    const bool inFight = p.readBoolean();
    auto proxy = rt::find<CitySceneProxy>();
    GeneralVOPtr record = proxy ? proxy->getRoleByIndex(index) : nullptr;
    if (record) fightOf(*record).isFight = inFight;
    auto city = scenes::activeCity();
    if (!city) return;
    // A figure may have no role, so that is tested before its index is read.
    for (const auto& figure : city->otherRoles)
        if (figure->role() && coreOf(*figure->role()).index == index) {
            figure->setIsShowFight(inFight);
            break;
        }
}

GAME_COMMAND(R_TownQcStateCmd)

/*
 * Takes a leaving player out by index, first from the stored records and then from the active
 * city's figures; each half is skipped when its object is absent.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_SceneRemoveHeroCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"

void R_SceneRemoveHeroCmd::read(RecvPacket& p) {
    const std::string index = p.readUTF();
    if (auto proxy = rt::find<CitySceneProxy>()) proxy->removeRole(index);
    if (auto city = scenes::activeCity()) city->removeOtherRole(index);
}

GAME_COMMAND(R_SceneRemoveHeroCmd)

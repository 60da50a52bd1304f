/*
 * Passes the figure to one scene at most: an active city takes it and ends the search, so the room
 * is tried only without one. A null figure, or neither scene, changes nothing.
 */
#include "GameMvc/Command/newSceneCommand/SenceRoleMoveEffectCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

void SenceRoleMoveEffectCmd::run(const std::shared_ptr<Role>& moving) {
    if (!moving) return;
    if (auto city = scenes::activeCity()) {
        city->setRoleBlack(*moving);
        return;
    }
    auto room = rt::find<FbSceneMediator>();
    if (room && room->inScene()) room->setRoleBlack(*moving);
}

GAME_COMMAND(SenceRoleMoveEffectCmd)

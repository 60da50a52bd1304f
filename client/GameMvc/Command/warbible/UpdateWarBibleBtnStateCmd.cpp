/*
 * Works out the war bible button's visibility afresh on each run from the city scene and the
 * feature table, so it keeps no state; a missing city mediator counts as hidden.
 */
#include "GameMvc/Command/warbible/UpdateWarBibleBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

void UpdateWarBibleBtnStateCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    if (!hud || !hud->warBibleBtn1) return;
    auto city = rt::find<CityMediator>();
    const bool inCity = city && city->inScene();
    hud->warBibleBtn1->setVisible(inCity && TaskGuideProxy::rowOpen(GameConst::OPEN_WAR_BIBLE));
}

GAME_COMMAND(UpdateWarBibleBtnStateCmd)

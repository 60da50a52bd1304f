/*
 * Leaves the life island button's state to hallButton::followOpenRow, giving it the button's
 * member pointer and the feature's open level row.
 */
#include "GameMvc/Command/lifeIsland/UpdataLifeIslandBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"

void UpdataLifeIslandBtnStateCmd::run() {
    hallButton::followOpenRow(&TopMediator::lifeIslandBtn, GameConst::OPEN_LV_LIFEISLAND);
}

GAME_COMMAND(UpdataLifeIslandBtnStateCmd)

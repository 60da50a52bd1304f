/*
 * Leaves the kill action button's state to hallButton::followOpenRow, giving it the button's
 * member pointer and the feature's open level row.
 */
#include "GameMvc/Command/killAction/UpdateKillActionBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"

void UpdateKillActionBtnStateCmd::run() {
    hallButton::followOpenRow(&TopMediator::killActionBtn, GameConst::OPEN_LV_KILL_ACTION);
}

GAME_COMMAND(UpdateKillActionBtnStateCmd)

/*
 * Hands the arena button of the activity hall to the shared hallButton helper, which makes it
 * follow its feature row.
 */
#include "GameMvc/Command/challenge/UpdataChallengeBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"

void UpdataChallengeBtnStateCmd::run() {
    hallButton::followOpenRow(&TopMediator::challengeBtn, GameConst::OPEN_LV_CHALLENGE);
}

GAME_COMMAND(UpdataChallengeBtnStateCmd)

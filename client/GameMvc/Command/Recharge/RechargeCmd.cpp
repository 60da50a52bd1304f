/*
 * Opens the recharge board by sending SHOW_UI with a pointer to the shared board constant, not a
 * copy.
 */
#include "GameMvc/Command/Recharge/RechargeCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"

void RechargeCmd::run() { send(EventConst::SHOW_UI, &GameConst::RECHARGE_CONST); }

GAME_COMMAND(RechargeCmd)

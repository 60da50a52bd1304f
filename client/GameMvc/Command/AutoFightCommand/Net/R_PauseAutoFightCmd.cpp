/*
 * Turns the pause reply into the walk stop event and stores nothing itself.
 */
#include "GameMvc/Command/AutoFightCommand/Net/R_PauseAutoFightCmd.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/ClassFactories.h"

void R_PauseAutoFightCmd::read(RecvPacket&) { send(EventConst::AUTO_FIGHT_MOVE_STOP); }

GAME_COMMAND(R_PauseAutoFightCmd)

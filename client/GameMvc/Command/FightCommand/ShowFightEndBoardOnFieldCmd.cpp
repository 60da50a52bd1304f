/*
 * Closes off a field fight's reward: board, pending flag, then the delayed bag-full message.
 */
#include "GameMvc/Command/FightCommand/ShowFightEndBoardOnFieldCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/core/Timers.h"

void ShowFightEndBoardOnFieldCmd::run() {
    if (auto gate = FightEnd::currentField(); gate && gate->id > FightEnd::BOARD_MIN_GATE)
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHTENDBOARDONFIELD_CONST));
    // Cleared even when the gate is too low for the board; a flag left set would make
    // R_QuitFightCmd hold back the bag-full list after the next fight.
    if (auto fight = rt::find<FightProxy>()) fight->isPass = false;
    // The callback captures nothing, so it does not depend on this command still existing.
    rt::setTimeout([] { rt::Facade::getInstance().sendWithoutBody(PacketConst::ITEM_FULL_R); }, BAG_FULL_DELAY_MS);
}

GAME_COMMAND(ShowFightEndBoardOnFieldCmd)

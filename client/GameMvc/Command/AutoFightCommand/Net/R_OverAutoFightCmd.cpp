/*
 * Ends an auto-fight run on the client: the proxy's count, the walk, the board and the field in
 * turn. The proxy and field steps are skipped when absent; both events go out regardless.
 */
#include "GameMvc/Command/AutoFightCommand/Net/R_OverAutoFightCmd.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"

void R_OverAutoFightCmd::read(RecvPacket&) {
    if (auto proxy = rt::find<AutoFightProxy>()) proxy->autoFightNum = -1;
    send(EventConst::AUTO_FIGHT_MOVE_STOP);
    send(EventConst::HIDE_UI, std::string("AutoFightBoardMediator"));
    if (auto field = scenes::field()) {
        field->clearCell();
        field->quickOverAutoFight = true;
    }
}

GAME_COMMAND(R_OverAutoFightCmd)

/*
 * Applies the number of runs left to the proxy, the walk, the boards and the field. The count is
 * stored before any event goes out, so listeners that read the proxy find the new value.
 */
#include "GameMvc/Command/AutoFightCommand/Net/R_StartAutoFightCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/AutoFightBoardMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"

void R_StartAutoFightCmd::read(RecvPacket& packet) {
    const int32_t count = packet.readInt();
    const bool hold = packet.readBoolean();
    auto proxy = rt::find<AutoFightProxy>();
    if (!proxy) return;
    proxy->autoFightNum = count;
    send(EventConst::HIDE_UI, std::string("AutoFightSettingMediator"));
    // With a count of -1 and no hold, both start and stop are sent; the stop follows, so it has
    // the last word.
    if (!hold) send(EventConst::AUTO_FIGHT_MOVE_START);
    if (proxy->autoFightNum == -1) {
        send(EventConst::AUTO_FIGHT_MOVE_STOP);
        send(EventConst::HIDE_UI, std::string(AutoFightBoardMediator::NAME));
    } else {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::AUTOFIGHT_BOARD_CONST));
    }
    if (auto field = scenes::field()) field->setRightBackState(1);
    // Looked up after the show event, so a board built during that send gets its count as well.
    if (auto board = rt::find<AutoFightBoardMediator>(); board && board->hasComponent())
        board->setDesc(uint32_t(proxy->autoFightNum));
}

GAME_COMMAND(R_StartAutoFightCmd)

/*
 * Decodes a question and passes it to the confirm panel, if there is one.
 */
#include "GameMvc/Command/FbSceneCommand/net/R_ConfirmBoardCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"

void R_ConfirmBoardCmd::read(RecvPacket& p) {
    const int32_t type = p.readByte();
    const int32_t id = p.readInt();
    const int32_t seconds = p.readShort();
    const std::string message = p.readStr();
    // Other types carry no gate id, so reading one would run past their fields; they pass 0.
    const int32_t gateId = type == 1 || type == 4 ? p.readInt() : 0;
    if (auto panel = rt::find<ConfirmBoardMediator>()) panel->show(message, id, type, seconds, gateId);
}

GAME_COMMAND(R_ConfirmBoardCmd)

/*
 * Keeps MessFightSearchProxy and the sign-up board in step with the server's replies. Times arrive
 * as remaining seconds and are turned into deadlines by one shared function before they are
 * stored. The proxy is written first and the board redrawn afterwards; a board that is not
 * registered is skipped, while the proxy keeps the values for it. The requests have no bodies and
 * need no code here.
 */
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightSignUpCmds.h"

#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"

void R_BrBoardLookCmd::read(RecvPacket& packet) {
    // A refusal holds no seconds, so reading stops and the earlier deadline stays.
    if (!packet.readBoolean()) return;
    const int32_t seconds = packet.readInt();
    if (auto proxy = rt::find<MessFightSearchProxy>()) proxy->totalEndTime = MessFightSearchProxy::deadline(seconds);
}

void R_BrSignUpCmd::read(RecvPacket& packet) {
    const bool ok = packet.readBoolean();
    // The same call serves both answers: a refused sign-up switches the matching state off.
    if (auto board = rt::find<MessFightSearchBoardMediator>()) board->setIsSearch(ok);
}

void R_BrSignUpCancelCmd::read(RecvPacket& packet) {
    const bool ok = packet.readBoolean();
    auto board = rt::find<MessFightSearchBoardMediator>();
    if (!board) return;
    if (!ok) {
        // The board's confirmed cancel left both buttons deaf; they take
        // taps again so the player can retry.
        board->cancelRefused();
        return;
    }
    board->setIsSearch(false);
    board->updataTimeTextField();
}

void R_BrIsStartCmd::read(RecvPacket& packet) {
    const bool open = packet.readBoolean();
    auto proxy = rt::find<MessFightSearchProxy>();
    if (!proxy) return;
    proxy->isOpen = open;
    send(EventConst::UPDATA_MESS_FIGHT_BTN_STATE, open);
    // Opening needs only the flag and the event; everything below belongs to closing.
    if (open) return;
    // Cleared before the board rewrites its time texts further down.
    proxy->totalEndTime = 0;
    // Sent at each closing packet, whether or not a sign-up is running. The board is reset right
    // below without waiting for the reply, which goes through R_BrSignUpCancelCmd and would make
    // the same two calls again when accepted.
    sendWithoutBody(PacketConst::BR_SIGN_UP_CANCEL_S);
    if (auto board = rt::find<MessFightSearchBoardMediator>()) {
        board->setIsSearch(false);
        board->updataTimeTextField();
    }
}

void R_BrWaitingOffsetCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readInt();
    const int32_t amount = packet.readInt();
    auto proxy = rt::find<MessFightSearchProxy>();
    if (!proxy) return;
    proxy->awardTime = MessFightSearchProxy::deadline(seconds);
    proxy->setAwardNum(amount);
    if (auto board = rt::find<MessFightSearchBoardMediator>()) board->updataTimeTextField();
}

void R_BattleRoyaGainAboutCmd::read(RecvPacket& packet) {
    const bool can = packet.readBoolean();
    // All three values are in the body even when nothing can be collected, so the flag does not
    // cut the reading short.
    const int32_t seconds = packet.readInt();
    const int32_t amount = packet.readInt();
    auto proxy = rt::find<MessFightSearchProxy>();
    if (!proxy) return;
    proxy->canAward = can;
    proxy->pointAwardTime = MessFightSearchProxy::deadline(seconds);
    proxy->pointAward = amount;
    if (auto board = rt::find<MessFightSearchBoardMediator>()) board->pointAwardUpdata();
}

GAME_COMMAND(S_BrBoardLookCmd)
GAME_COMMAND(S_BrSignUpCmd)
GAME_COMMAND(S_BrSignUpCancelCmd)
GAME_COMMAND(R_BrBoardLookCmd)
GAME_COMMAND(R_BrSignUpCmd)
GAME_COMMAND(R_BrSignUpCancelCmd)
GAME_COMMAND(R_BrIsStartCmd)
GAME_COMMAND(R_BrWaitingOffsetCmd)
GAME_COMMAND(R_BattleRoyaGainAboutCmd)

/*
 * Titles the notice and wires its one button, whose click hides the board before the event goes
 * out.
 */
#include "GameMvc/Mediator/Vip/IsVipMediator.h"

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "view/comm/BoardKit.h"

void IsVipMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TITLE));
    ok_btn = boardkit::child(board, "ok_btn", NAME);
    // A skin without the button still shows its title.
    if (ok_btn)
        listeners_.listen(*ok_btn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            hide();
            send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
        });
}

GAME_MEDIATOR(IsVipMediator)

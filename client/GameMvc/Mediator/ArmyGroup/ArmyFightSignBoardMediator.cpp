/*
 * Fills a sign-up board's texts and wires its two buttons: one sends the sign-up request through
 * the time guard in sureTap, the other opens a second board. Both handlers hang on listeners_, and
 * a button the skin lacks is simply left out.
 */
#include "GameMvc/Mediator/ArmyGroup/ArmyFightSignBoardMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/BoardKit.h"

ArmyFightSignBoardMediator::ArmyFightSignBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

void ArmyFightSignBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    const boardkit::Parts parts(board, NAME);
    parts.setHtml("title1", boardkit::text(TITLE));
    parts.setHtml("title2", boardkit::text(TEXT_TITLE2));
    parts.setHtml("descText", boardkit::text(TEXT_DESC));
    parts.setHtml("timeText", boardkit::text(TEXT_TIME));
    sureBtn = parts.child("sureBtn");
    lookBtn = parts.child("lookBtn");
    if (sureBtn) {
        ButtonTool::addLabel(*sureBtn, ClientText::get(TEXT_SURE));
        listeners_.listen(*sureBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { sureTap(); });
    }
    if (lookBtn) {
        ButtonTool::addLabel(*lookBtn, ClientText::get(TEXT_LOOK));
        listeners_.listen(*lookBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            UIConstWrapper look(&GameConst::ARMY_FIGHT_LOOK_CONST);
            // autoRemove is set on this local wrapper, so the shared constant keeps its own
            // settings.
            look.autoRemove = false;
            send(EventConst::SHOW_UI, look);
        });
    }
}

void ArmyFightSignBoardMediator::sureTap() {
    const int64_t now = rt::Runtime::get().getTimer();
    // A negative lastSure_ means no tap has been sent yet; with 0 instead, a first tap at timer
    // 300 would be lost. After a tap at 1000, one at 1499 is ignored and one at 1500 goes out;
    // ignored taps do not move lastSure_, so they do not lengthen the wait.
    if (lastSure_ >= 0 && now - lastSure_ < GUARD_MS) return;
    lastSure_ = now;
    sendWithoutBody(PacketConst::CORPS_BATTLE_SIGN_UP_S);
}

GAME_MEDIATOR(ArmyFightSignBoardMediator)

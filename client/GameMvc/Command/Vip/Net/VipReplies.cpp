/*
 * Takes the two VIP replies off the wire and puts their values into VipProxy. The trial reply also
 * drives the interface: the HUD button is updated through an event, the trial board directly, and
 * the become-VIP board opens when a trial is over.
 */
#include "GameMvc/Command/Vip/Net/VipReplies.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"
#include "GameMvc/Mediator/Vip/VipTrialBoard.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "rt/core/Trace.h"

void R_VipExpGainCmd::read(RecvPacket& packet) {
    const int32_t state = packet.readInt();
    auto vip = rt::find<VipProxy>();
    if (!vip) {
        rt::trace("R_VipExpGainCmd: no VipProxy registered; the trial state is dropped");
        return;
    }
    // Stored before the event below, because UpdateVipExpTimeCmd reads experienceTime back from
    // the proxy to decide on the button.
    vip->setExperienceTime(state);
    send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
    auto board = rt::find<BaseUIMediator>(VipTrialBoard::NAME);
    // Everything further down depends on a trial board that has been built, including the opening
    // of the become-VIP board.
    if (!board || !board->hasComponent()) return;
    // The lookup by name yields the base type, so the cast is needed to reach hideGetBtn.
    if (auto* trial = dynamic_cast<VipTrialBoard*>(board.get())) trial->hideGetBtn();
    if (state != -1) return;
    if (board->isStage()) send(EventConst::HIDE_UI, std::string(VipTrialBoard::NAME));
    auto city = rt::find<CityMediator>();
    if (city && city->inScene() && VipProxy::goldHasPay() < VipProxy::firstVipGold() &&
        !TurnIntoVipMediator::hasAutoOpen) {
        // Set before the event goes out, so that a second -1 finds it already true and opens
        // nothing.
        TurnIntoVipMediator::hasAutoOpen = true;
        send(EventConst::SHOW_UI, &GameConst::TURN_INTO_VIP_CONST);
    }
}

void R_VipTobeBoardOpenCmd::read(RecvPacket& packet) {
    const bool shown = packet.readBoolean();
    if (auto vip = rt::find<VipProxy>()) vip->tobeVipPanelHasOpen = shown;
}

GAME_COMMAND(R_VipExpGainCmd)
GAME_COMMAND(S_VipTobeBoardOpenCmd)
GAME_COMMAND(R_VipTobeBoardOpenCmd)

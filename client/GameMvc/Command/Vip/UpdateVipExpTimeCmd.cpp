/*
 * Decides whether the HUD's VIP-trial button shows, counts as open and carries a badge. The checks
 * run from strongest to weakest and return early: tutorial step, scene, feature row, paid gold,
 * and last the trial state in VipProxy. R_VipExpGainCmd triggers it after storing a new state.
 */
#include "GameMvc/Command/Vip/UpdateVipExpTimeCmd.h"

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/Vip/VipTrialBoard.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void UpdateVipExpTimeCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    if (!hud || !hud->vipExpBtn) return;
    ActivityItem& button = *hud->vipExpBtn;
    auto guide = rt::find<TaskGuideProxy>();
    // Tested before scene and feature row, so the tutorial can point at the button even where
    // those would hide it.
    if (guide && guide->isRun() && guide->currentGuideID() == TRIAL_GUIDE_STEP) {
        button.setVisible(true);
        button.isOpen = true;
        return;
    }
    auto city = rt::find<CityMediator>();
    if (!city || !city->inScene()) {
        button.setVisible(false);
        return;
    }
    const bool open = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_VIP_EXP);
    button.setVisible(open);
    // Cleared here for the closed row and the paid case; the unpaid path sets it again below.
    button.isOpen = false;
    if (!open) return;
    auto vip = rt::find<VipProxy>();
    if (VipProxy::goldHasPay() >= VipProxy::firstVipGold()) {
        send(EventConst::HIDE_UI, std::string(VipTrialBoard::NAME));
        auto becomeVip = rt::find<BaseUIMediator>(VipTrialBoard::BECOME_VIP_NAME);
        // While the become-VIP board is on the stage, the button and the trial state are left as
        // they are.
        if (!becomeVip || !becomeVip->isStage()) {
            button.setVisible(false);
            if (vip) vip->setExperienceTime(-1);
        }
        if (!becomeVip || !becomeVip->hasComponent()) button.showCount(1);
        return;
    }
    button.isOpen = true;
    button.setVisible(true);
    // Without a proxy the trial counts as over: -1 hides the button, as 120 seconds left would,
    // while 0 shows it with the badge.
    const int32_t trial = vip ? vip->experienceTime() : -1;
    if (trial == 0) button.showCount(1);
    else button.setVisible(false);
}

GAME_COMMAND(UpdateVipExpTimeCmd)

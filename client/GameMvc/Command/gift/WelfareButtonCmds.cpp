/*
 * Decides whether the HUD's welfare button is shown and badged, from what the gift store still has
 * to offer. The check command only forwards to the update command through an event, so other code
 * can ask for a fresh look without knowing the button.
 */
#include "GameMvc/Command/gift/WelfareButtonCmds.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void CheckReceiveCmd::run() { send(EventConst::UPDATE_OPENWELFARE_BTN_STATE); }

void UpdateOpenwelfareBtnStateCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    auto gifts = rt::find<GiftProxy>();
    if (!hud || !hud->openWelfareBtn || !gifts) return;
    ActivityItem& button = *hud->openWelfareBtn;
    // All three parts must hold. With all tiers claimed and no login gift pending, one remaining
    // activity keeps the button only while the tab's row is open.
    const bool nothingLeft =
        gifts->allRechargeGiftHasGain() && !gifts->hasTargetAwardCanGain() &&
        (!TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITIEMANAGER_TAB1) || !gifts->allActivieHasGrain());
    if (nothingLeft) {
        // Gone for good: the HUD does not bring it back when it shows its row again.
        button.isOpen = false;
        button.setVisible(false);
        return;
    }
    auto city = rt::find<CityMediator>();
    if (city && city->inScene()) {
        const bool open = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_OPENWELFARE);
        button.isOpen = open;
        button.setVisible(open);
        // The count serves as an on/off mark: 1 shows the badge, 0 hides it.
        button.showCount(gifts->checkTopReceive() ? 1 : 0);
    } else {
        button.showCount(0);
    }
}

GAME_COMMAND(CheckReceiveCmd)
GAME_COMMAND(UpdateOpenwelfareBtnStateCmd)

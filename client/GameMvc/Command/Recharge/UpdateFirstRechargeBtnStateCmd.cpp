/*
 * Decides whether the HUD's first-recharge button shows, and whether it wears the hero gift icon.
 * run first derives the state from the open rows, then corrects it once the award is claimed. It
 * recomputes everything from the proxies, so it can be repeated at will.
 */
#include "GameMvc/Command/Recharge/UpdateFirstRechargeBtnStateCmd.h"

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "view/main/ActivityItem.h"

// All six flags must be true; without the proxy the answer is false and the button is not retired.
bool UpdateFirstRechargeBtnStateCmd::allHeroGiftsTaken() {
    auto gifts = rt::find<SignInRegisterProxy>();
    return gifts && gifts->hasGain1 && gifts->canGain1 && gifts->hasGain2 && gifts->canGain2 && gifts->hasGain3 &&
           gifts->canGain3;
}

void UpdateFirstRechargeBtnStateCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    if (!hud || !hud->firstRechargeBtn) return;
    ActivityItem& button = *hud->firstRechargeBtn;
    auto city = rt::find<CityMediator>();
    if (!city || !city->inScene()) {
        // Outside the city the button is only hidden; isOpen keeps its last value.
        button.setVisible(false);
        return;
    }
    const bool first = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_FIRST_RECHARGE);
    const bool hero = TaskGuideProxy::rowOpen(GameConst::OPEN_HERO_GIFT);
    button.isOpen = first || hero;
    button.setVisible(first || hero);
    auto vip = rt::find<VipProxy>();
    const bool claimed = vip && vip->hasGainFirstRechargAward;
    if (claimed && allHeroGiftsTaken()) {
        button.setVisible(false);
        button.isOpen = false;
        return;
    }
    if (claimed) {
        wearHeroGiftIcon(*hud, button);
        if (auto board = rt::find<FirstRechargeMediator>()) board->hideRechargeView();
        // With the award claimed, an open first-recharge row no longer counts, so the state set
        // above is undone unless the hero row is open.
        if (!hero) {
            button.setVisible(false);
            button.isOpen = false;
            send(EventConst::HIDE_UI, std::string(FirstRechargeMediator::NAME));
        }
    }
    button.showCount(1);
}

void UpdateFirstRechargeBtnStateCmd::wearHeroGiftIcon(MainUIMediator& hud, ActivityItem& button) {
    const auto& icon = hud.herogiftBtn;
    if (!icon) return;
    // The icon moves only once; later runs find it already under the button.
    if (icon->parent() != &button) {
        if (auto* from = icon->parent()) from->removeChild(icon.get());
        // With the dot holder at index 2 the icon goes in at 2, beneath the dot. Without a holder
        // among the children it is added at the end.
        const int badge = button.getChildIndex(button.dotHolder().get());
        button.addChildAt(icon, badge < 0 ? button.numChildren() : badge);
        icon->setPosition(0, 0);
    }
    icon->setVisible(true);
    if (button.icon()) button.icon()->setVisible(false);
}

GAME_COMMAND(UpdateFirstRechargeBtnStateCmd)

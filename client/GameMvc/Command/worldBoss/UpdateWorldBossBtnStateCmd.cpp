/*
 * Hands hallButton::update one lambda that sets the world boss button from two separate facts: the
 * feature's row decides whether it shows, and the proxy's flag decides how it looks.
 */
#include "GameMvc/Command/worldBoss/UpdateWorldBossBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

void UpdateWorldBossBtnStateCmd::run(const bool& callerPlaces) {
    hallButton::update(&TopMediator::worldBossBtn, callerPlaces, [&](TopMediator& hall, const ActivityItemPtr& button) {
        auto proxy = rt::find<FBWorldBossProxy>();
        // A missing proxy counts as not enterable, so the button stands grey instead of the lambda
        // reading a null pointer.
        const bool enabled = proxy && proxy->worldBossBtnEnabled;
        if (TaskGuideProxy::rowOpen(GameConst::OPEN_LV_WORLD_BOSS)) hallButton::show(hall, button, callerPlaces);
        else button->setVisible(false);
        button->isOpen = enabled;
        button->isExpect = enabled;
        button->setUnGray(enabled);
        button->setWarn(enabled);
    });
}

GAME_COMMAND(UpdateWorldBossBtnStateCmd)

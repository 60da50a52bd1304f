/*
 * Derives the state of the hall's resource battle button from the corps proxy and the battle proxy
 * on each call and keeps nothing itself. The shared hallButton::update gets two callbacks, one
 * that sets the button and one that only ends its flicker effect.
 */
#include "GameMvc/Command/resouceBattle/UpdateResBattleBtnStateCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "tool/ButtonEffectTool.h"

void UpdateResBattleBtnStateCmd::run(const bool& callerPlaces) {
    hallButton::update(
        &TopMediator::resourceBattleBtn, callerPlaces,
        [&](TopMediator& hall, const ActivityItemPtr& button) {
            auto corps = rt::find<CorpsInfoProxy>();
            auto battle = rt::find<ResourceBattleProxy>();
            // A battle proxy that is not registered counts as no war and no award.
            const bool started = battle && battle->isStarted;
            const bool award = battle && battle->hasAward;
            if (corps && corps->vo) hallButton::show(hall, button, callerPlaces);
            else button->setVisible(false);
            // With the war over and an award still waiting, the button is open and not gray, but
            // neither expected nor marked.
            button->isOpen = started || award;
            button->setUnGray(started || award);
            button->isExpect = started;
            button->setWarn(started);
        },
        [](TopMediator&, const ActivityItemPtr& button) { ButtonEffectTool::unregister(button); });
}

GAME_COMMAND(UpdateResBattleBtnStateCmd)

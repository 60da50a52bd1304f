/*
 * Sets the hall's corps battle entry from the active scene, corps membership and battle state, all
 * looked up afresh on each run.
 */
#include "GameMvc/Command/ArmyGroup/UpdataArmyFightBtnStatrCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "view/main/ActivityItem.h"

void UpdataArmyFightBtnStatrCmd::run(const bool& skipLayout) {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->armyFightBtn) return;
    auto& entry = *hall->armyFightBtn;
    if (scenes::activeCity()) {
        auto corps = rt::find<CorpsInfoProxy>();
        auto battle = rt::find<CorpsBattleProxy>();
        const bool running = battle && battle->isStart;
        // Membership alone decides whether the entry shows; without a running battle it stays
        // visible but grey.
        entry.setVisible(corps && corps->vo);
        entry.isOpen = running;
        entry.isExpect = running;
        entry.setUnGray(running);
        entry.setWarn(running);
    } else {
        entry.setVisible(false);
    }
    // Comes last, so the layout sees the new visibility.
    if (!skipLayout) hall->layout();
}

GAME_COMMAND(UpdataArmyFightBtnStatrCmd)

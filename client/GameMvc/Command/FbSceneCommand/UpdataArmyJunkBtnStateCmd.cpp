/*
 * Brings the hall's army junk entry in line with the current scene, the player's corps and the
 * activity's state, then lays the hall out again unless the body is true.
 */
#include "GameMvc/Command/FbSceneCommand/UpdataArmyJunkBtnStateCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "view/main/ActivityItem.h"

void UpdataArmyJunkBtnStateCmd::run(const bool& skipLayout) {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->armyJunkBtn) return;
    auto& entry = *hall->armyJunkBtn;
    if (scenes::activeCity()) {
        auto corps = rt::find<CorpsInfoProxy>();
        auto junk = rt::find<ArmyJunkProxy>();
        const bool open = junk && junk->isOpen;
        // Visibility depends on the corps record alone; an activity that is not open leaves the
        // entry visible but gray and without its warning.
        entry.setVisible(corps && corps->vo);
        entry.isOpen = open;
        entry.isExpect = open;
        entry.setUnGray(open);
        entry.setWarn(open);
    } else {
        entry.setVisible(false);
    }
    if (!skipLayout) hall->layout();
}

GAME_COMMAND(UpdataArmyJunkBtnStateCmd)

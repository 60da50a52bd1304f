/*
 * Sends the corps button's badge state on every run, in a corps too, so that a badge shown earlier
 * is withdrawn.
 */
#include "GameMvc/Command/ArmyGroup/UpdataMainMenuArmyGroupMsgCmd.h"

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "tool/ClientTextSeam.h"

void UpdataMainMenuArmyGroupMsgCmd::run() {
    auto corps = rt::find<CorpsInfoProxy>();
    MenuPromptChange badge;
    badge.name = MainMenuMsgPromptType::ARMYGROUP;
    // A missing proxy is treated like having no corps.
    if (!corps || !corps->vo) {
        badge.count = -1;
        badge.message = ClientText::get(NO_CORPS_TEXT);
    }
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, badge);
}

GAME_COMMAND(UpdataMainMenuArmyGroupMsgCmd)

/*
 * Drives the activity button of the main screen with two independent commands, one for its badge
 * and one for its visibility and open flag. Both look everything up on each run and do nothing
 * until the main screen has the button.
 */
#include "GameMvc/Command/wonderfulActivity/WonderfulActivityCommands.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void WonderfulActivityAwardEffectUpdataCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    if (!hud || !hud->wonderfulActivityBtn) return;
    auto board = rt::find<ActivityMainBoardMediator>();
    const bool award = board && board->hasAwardCheck();
    const bool built = board && board->hasComponent();
    // The condition groups as (award || !built). A missing board mediator counts as not built and
    // gives 1; a built board without an award gives 0.
    hud->wonderfulActivityBtn->showCount(award || !built ? 1 : 0);
}

void UpdateWonderfulActivityBtnStateCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    if (!hud || !hud->wonderfulActivityBtn) return;
    ActivityItem& button = *hud->wonderfulActivityBtn;
    if (!scenes::activeCity()) {
        button.setVisible(false);  // the open flag stays: the HUD shows it again in the city
        return;
    }
    const bool open = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_WONDERFUL_ACTIVITY);
    button.isOpen = open;
    button.setVisible(open);
}

GAME_COMMAND(WonderfulActivityAwardEffectUpdataCmd)
GAME_COMMAND(UpdateWonderfulActivityBtnStateCmd)

/*
 * Decides from the feature's open row and the games left in JunkProxy whether the hall's junk
 * button shows, by handing hallButton::update a callback.
 */
#include "GameMvc/Command/junk/UpdateJunkBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"

void UpdateJunkBtnStateCmd::run() {
    hallButton::update(&TopMediator::junkBtn, false, [](TopMediator&, const ActivityItemPtr& button) {
        if (!TaskGuideProxy::rowOpen(GameConst::OPEN_LV_JUNK)) {
            button->setVisible(false);
            button->isOpen = false;
            return;
        }
        auto proxy = rt::find<JunkProxy>();
        // A missing JunkProxy counts as 0 games, which hides the button; with 3 left it shows as
        // open and showCount gets 3.
        const int32_t left = proxy ? proxy->leftCount : 0;
        button->isOpen = left > 0;
        button->setVisible(left > 0);
        button->showCount(left);
    });
}

GAME_COMMAND(UpdateJunkBtnStateCmd)

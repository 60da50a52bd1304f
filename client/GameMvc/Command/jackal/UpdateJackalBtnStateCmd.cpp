/*
 * Decides whether the hall's fortress button is open and hands its placing to hallButton.
 */
#include "GameMvc/Command/jackal/UpdateJackalBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/HallButtonState.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"

void UpdateJackalBtnStateCmd::run(const bool& callerPlaces) {
    hallButton::update(&TopMediator::jackalBtn, callerPlaces, [&](TopMediator& hall, const ActivityItemPtr& button) {
        auto proxy = rt::find<JackalProxy>();
        // A missing proxy counts as closed, just like a hidden icon or a row that is not open. The
        // flag is stored on the button before it is shown.
        const bool open = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_JACKAL) && proxy && !proxy->isHideIcon;
        button->isOpen = open;
        if (open) hallButton::show(hall, button, callerPlaces);
        else button->setVisible(false);
    });
}

GAME_COMMAND(UpdateJackalBtnStateCmd)

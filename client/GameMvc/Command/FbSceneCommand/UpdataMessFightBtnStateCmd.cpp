/*
 * Sets the hall's free-for-all button from the current scene, the feature's open row and the
 * search proxy, then has the hall lay out again unless told to skip it. Without the hall or its
 * built button the note does nothing, layout included.
 */
#include "GameMvc/Command/FbSceneCommand/UpdataMessFightBtnStateCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "view/main/ActivityItem.h"

void UpdataMessFightBtnStateCmd::run(const bool& skipLayout) {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->messFightBtn) return;
    ActivityItem& button = *hall->messFightBtn;
    if (scenes::activeCity() && TaskGuideProxy::rowOpen(OPEN_ROW)) {
        auto proxy = rt::find<MessFightSearchProxy>();
        // A missing proxy counts as closed: the button still shows, but grey and without its dot.
        const bool open = proxy && proxy->isOpen;
        button.setVisible(true);
        button.isOpen = open;
        button.isExpect = open;
        button.setUnGray(open);
        button.setWarn(open);
    } else {
        button.setVisible(false);
    }
    if (!skipLayout) hall->layout();
}

GAME_COMMAND(UpdataMessFightBtnStateCmd)

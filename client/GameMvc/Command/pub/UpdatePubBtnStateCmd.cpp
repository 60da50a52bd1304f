/*
 * Decides whether the hall's tavern button is visible and what count it carries, from the active
 * scene, the feature check and the push counts in PubProxy.
 */
#include "GameMvc/Command/pub/UpdatePubBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "view/main/ActivityItem.h"

void UpdatePubBtnStateCmd::run(const bool& fadeIn) {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->pubBtn) return;
    ActivityItem& button = *hall->pubBtn;
    if (!scenes::activeCity() || !TaskGuideProxy::rowOpen(GameConst::OPEN_LV_PUB)) {
        button.setVisible(false);
    } else {
        auto pub = rt::find<PubProxy>();
        // Without a PubProxy both counts are 0, and 0 < 0 hides the button; 3 used of 5 shows it
        // with a count of 2.
        const int32_t used = pub ? pub->useCount : 0, allowed = pub ? pub->totalCount : 0;
        const bool open = used < allowed;
        button.isOpen = open;
        if (open && fadeIn) hall->showItem(hall->pubBtn);
        else button.setVisible(open);
        button.showCount(int(int64_t(allowed) - used), COUNT_TEXT);
    }
    if (!fadeIn) hall->layout();
}

GAME_COMMAND(UpdatePubBtnStateCmd)

/*
 * Carries two room notifications to the room scene: one computes the start button's state from the
 * team roster, the other passes a visibility flag on. Both do nothing when the scene is not
 * registered.
 */
#include "GameMvc/Command/FbSceneCommand/RoomTopBarCmds.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "view/newScene/FbRightUpComponent.h"

int32_t RightUpStartBtnStateCmd::derive(const TeamMemberProxy* roster, const std::string& ownKey) {
    if (!roster || roster->gameStart || roster->isMatch) return HIDDEN;
    auto me = roster->getMemberByIndex(ownKey);
    // A member flagged isEnmiter gets no button either, whatever its other flags say.
    if (!me || me->isEnmiter) return HIDDEN;
    // Leadership is tested before readiness, so a leader who is also ready still gives 0, not 2.
    if (me->isLeader) return 0;
    return me->isReady ? 2 : 1;
}

void RightUpStartBtnStateCmd::run() {
    auto scene = rt::find<FbSceneMediator>();
    if (!scene || !scene->inScene() || !scene->rightUpComponent) return;
    auto generals = rt::find<GeneralInfosProxy>();
    const std::string key =
        generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).index2 : std::string();
    scene->rightUpComponent->setStartBtnState(derive(rt::find<TeamMemberProxy>().get(), key));
}

void MyTeamerShowStateCmd::run(const bool& show) {
    if (auto scene = rt::find<FbSceneMediator>()) scene->teamerShowState(show);
}

GAME_COMMAND(RightUpStartBtnStateCmd)
GAME_COMMAND(MyTeamerShowStateCmd)

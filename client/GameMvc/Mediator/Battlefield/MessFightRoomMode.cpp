#include "GameMvc/Mediator/Battlefield/MessFightRoomMode.h"

#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "view/newScene/RoomCountdowns.h"

void MessFightRoomMode::entering() {
    if (auto signUp = rt::find<MessFightSearchBoardMediator>(); signUp && signUp->isStage())
        signUp->setActionVisible(false);
}

void MessFightRoomMode::countdownRedraw(FbSceneMediator& scene) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!scene.allowMove || !scene.messFightTimeComp || !roster) return;
    scene.messFightTimeComp->setText(roster->getlastTimeStr1());
    scene.showCentred(scene.messFightTimeComp, FbSceneMediator::TIME_PANEL_Y);
}

GAME_ROOM_MODE(MessFightRoomMode)

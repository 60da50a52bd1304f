#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "tool/StringTool.h"
#include "view/newScene/RoomCountdowns.h"

namespace {

std::string sideLine(const std::string& name, int32_t resource, int32_t max) {
    return StringTool::escapeHtml(name) + ":<font color='" + ArmyFightRoomMode::RESOURCE_COLOUR + "'>" +
           std::to_string(resource) + "/" + std::to_string(max) + "</font>";
}

}  // namespace

bool ArmyFightRoomMode::asksToLeave(const FbSceneMediator&) const {
    auto board = rt::find<BaseUIMediator>(RESULT_BOARD);
    return !(board && board->isStage());
}

void ArmyFightRoomMode::countdownRedraw(FbSceneMediator& scene) {
    auto roster = rt::find<TeamMemberProxy>();
    const auto& panel = scene.armyFightEndTimeComp;
    if (!roster || !roster->gameStart || !panel) return;
    const auto names = roster->teamName();
    panel->setText(roster->getlastTimeStr());
    panel->setTeamLabel1(sideLine(names[0], roster->resource1, roster->maxResource));
    panel->setTeamLabel2(sideLine(names[1], roster->resource2, roster->maxResource));
    scene.showCentred(panel, FbSceneMediator::END_PANEL_Y);
}

GAME_ROOM_MODE(ArmyFightRoomMode)

/*
 * Shows one of two countdown panels according to the roster's isUpdate flag and decides whether
 * leaving needs a question. recordSet makes the panels once; cleared only takes them off, so later
 * rooms reuse them.
 */
#include "GameMvc/Mediator/Battlefield/ArmyJunkRoomMode.h"

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/RoomCountdownPanel.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "rt/mvc/Facade.h"
#include "view/newScene/RoomCountdowns.h"

bool ArmyJunkRoomMode::asksToLeave(const FbSceneMediator&) const {
    auto gathering = rt::find<ArmyJunkProxy>();
    // With no ArmyJunkProxy registered the gathering counts as closed, and leaving asks nothing.
    return gathering && gathering->isOpen;
}

void ArmyJunkRoomMode::recordSet(FbSceneMediator&) {
    if (!timePanel_) timePanel_ = roomcountdown::make<FbOverTimeComponent>("ArmyJunkTimeSkin", {113, 3});
    if (!updatePanel_) updatePanel_ = roomcountdown::make<FbOverTimeComponent>("ArmyJunkUpdateTimeSkin", {38, 3});
}

void ArmyJunkRoomMode::cleared(FbSceneMediator&) {
    FbSceneMediator::takeOff(timePanel_);
    FbSceneMediator::takeOff(updatePanel_);
}

void ArmyJunkRoomMode::countdownRedraw(FbSceneMediator& scene) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // Both choices test the same flag, so the two references always name different panels.
    const auto& shown = roster->isUpdate ? timePanel_ : updatePanel_;
    const auto& other = roster->isUpdate ? updatePanel_ : timePanel_;
    if (shown) {
        shown->setText(roster->isUpdate ? roster->getlastTimeStr1() : roster->getUpdateTimeStr());
        scene.showCentred(shown, FbSceneMediator::TIME_PANEL_Y);
    }
    // Done at every redraw, since the flag may have flipped since the last one and left the other
    // panel up.
    FbSceneMediator::takeOff(other);
}

GAME_ROOM_MODE(ArmyJunkRoomMode)
